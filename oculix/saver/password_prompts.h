// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The password dialogs of a protected saver, replaceable so that tests can answer them.
#include <string>

class QWidget;

namespace oculix {

class PasswordPrompts {
public:
    virtual ~PasswordPrompts() = default;
    // Dialog 2001; false when cancelled. The caller wipes password.
    virtual bool Ask(QWidget* owner, std::string& password) = 0;
    // Dialog 2002.
    virtual void ShowWrong(QWidget* owner) = 0;
    // Tells that protection is on but no usable password is stored.
    virtual void ShowNoPassword(QWidget* owner) = 0;
};

// The dialogs built from their templates.
PasswordPrompts& DialogPasswordPrompts();

}  // namespace oculix
