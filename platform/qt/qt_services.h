// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What both programs install at start-up, after the QApplication and before the first widget:
// the font substitutions, message boxes with the program's title, and the beep.
#include <string>

#include "platform/qt/qt_message_boxes.h"

namespace platform {

class QtServices {
public:
    explicit QtServices(std::string appTitle);  // Windows-1252 bytes
    ~QtServices();
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

private:
    QtMessageBoxes m_messageBoxes;
    QtBeep m_beep;
};

}  // namespace platform
