// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The answers to the program's Yes/No questions for tvk's editing commands: Yes with --yes, the
// user's answer when standard input is a terminal, otherwise No. Every other box goes on to the
// service installed before (standard error).
#include "platform/core/message_box.h"

class Confirmation : public platform::MessageBoxService {
public:
    explicit Confirmation(bool assumeYes);  // installs itself
    ~Confirmation() override;               // puts the previous service back
    int Show(const platform::MessageRequest& request) override;
    // True when a question was answered No.
    bool Refused() const { return m_refused; }

private:
    bool m_assumeYes;
    bool m_refused = false;
    platform::MessageBoxService* m_previous;
};
