// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What an action is refused with, for tables of hostile input: the message of the error it
// throws, or "accepted".
#include <string>

namespace test_support {

template <class Error, class Action>
std::string RefusalMessage(Action action) {
    try {
        action();
    } catch (const Error& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace test_support
