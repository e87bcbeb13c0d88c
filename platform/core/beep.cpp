// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/beep.h"

namespace platform {
namespace {
BeepService* g_service = nullptr;
}

void SetBeepService(BeepService* service) { g_service = service; }

void MessageBeep() {
    if (g_service) g_service->Beep();
}

CountingBeeps::CountingBeeps() : m_previous(g_service) { g_service = this; }
CountingBeeps::~CountingBeeps() { g_service = m_previous; }

}  // namespace platform
