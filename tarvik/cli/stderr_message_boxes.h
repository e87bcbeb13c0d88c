// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Message boxes of a command-line program: the text goes into the failure line on standard error
// (failure_line.h), in UTF-8. A box that asks a question gets its refusing answer (No, Cancel), so
// nothing is done unasked.
#include "platform/core/message_box.h"

class StderrMessageBoxes : public platform::MessageBoxService {
public:
    StderrMessageBoxes();   // installs itself
    ~StderrMessageBoxes() override;  // writes the pending failure line
    int Show(const platform::MessageRequest& request) override;
};
