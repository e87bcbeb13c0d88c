// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Message boxes and the warning beep on Qt, installed by each program at start-up.
#include <QMessageBox>
#include <memory>
#include <string>

#include "platform/core/beep.h"
#include "platform/core/message_box.h"

namespace platform {

class QtMessageBoxes : public MessageBoxService {
public:
    explicit QtMessageBoxes(std::string appTitle);  // Windows-1252 bytes; the caption of every box
    int Show(const MessageRequest& request) override;

    // The box for a request, not yet shown, with the request's default button.
    std::unique_ptr<QMessageBox> Create(const MessageRequest& request, QWidget* parent) const;
    static int ResultOf(int standardButton);

private:
    std::string m_appTitle;
};

class QtBeep : public BeepService {
public:
    void Beep() override;
};

}  // namespace platform
