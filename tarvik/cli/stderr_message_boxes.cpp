// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/stderr_message_boxes.h"

#include "platform/core/cp1252.h"

#include <cstdio>

StderrMessageBoxes::StderrMessageBoxes() { platform::SetMessageBoxService(this); }
StderrMessageBoxes::~StderrMessageBoxes() { platform::SetMessageBoxService(nullptr); }

int StderrMessageBoxes::Show(const platform::MessageRequest& request) {
    std::string text = platform::Cp1252ToUtf8(request.text);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    std::fprintf(stderr, "%s\n", text.c_str());
    switch (request.buttons) {
    case platform::MessageButtons::Ok: return platform::IDOK;
    case platform::MessageButtons::YesNo: return platform::IDNO;
    default: return platform::IDCANCEL;
    }
}
