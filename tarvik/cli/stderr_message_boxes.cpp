// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/stderr_message_boxes.h"

#include "platform/core/cp1252.h"

#include "tarvik/cli/failure_line.h"

// Stands in for message boxes by passing their text to the failure line; the destructor flushes
// that line before it unregisters the service, so the object must outlive the code that shows
// messages.
StderrMessageBoxes::StderrMessageBoxes() { platform::SetMessageBoxService(this); }
StderrMessageBoxes::~StderrMessageBoxes() {
    FlushFailureLine();
    platform::SetMessageBoxService(nullptr);
}

int StderrMessageBoxes::Show(const platform::MessageRequest& request) {
    TellFailure(platform::Cp1252ToUtf8(request.text));
    switch (request.buttons) {
    case platform::MessageButtons::Ok: return platform::IDOK;
    case platform::MessageButtons::YesNo: return platform::IDNO;
    // Button sets not named above are cancelled.
    default: return platform::IDCANCEL;
    }
}
