// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A modal dialog of the program, built from its template by number; "&Help" and F1 ask for the
// dialog's help topic.
#include <string>

#include "platform/qt/modal_dialog.h"

namespace tarvik {

class ModalDialog : public platform::ModalDialog {
public:
    // helpTopic names the page that "&Help" opens; empty for a dialog without one.
    ModalDialog(int templateId, std::string helpTopic, QWidget* parent = nullptr,
                const platform::BuildOptions& options = {});
};

}  // namespace tarvik
