// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/guarded_application.h"

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv, Reporter reporter)
    : QApplication(argc, argv), m_reporter(std::move(reporter)) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        try {
            if (m_reporter) m_reporter(std::current_exception());
        } catch (...) {
            // A reporter that fails has nothing left to tell; the program goes on.
        }
        return false;
    }
}

}  // namespace platform
