// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/status_note.h"

namespace platform {
namespace {
StatusNoteReceiver& Receiver() {
    static StatusNoteReceiver receiver;
    return receiver;
}
}  // namespace

void SetStatusNoteReceiver(StatusNoteReceiver receiver) { Receiver() = std::move(receiver); }

void ShowStatusNote(const std::string& text) {
    if (Receiver()) Receiver()(text);
}

}  // namespace platform
