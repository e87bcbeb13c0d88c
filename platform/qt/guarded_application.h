// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The application object that keeps a failure from leaving an event handler: Qt cannot carry an
// exception through its event loop, and the program would end with the user's unsaved lists.
// The failure goes to a reporter instead and the event counts as not handled.
#include <QApplication>
#include <exception>
#include <functional>

namespace platform {

class GuardedApplication : public QApplication {
public:
    using Reporter = std::function<void(std::exception_ptr)>;

    GuardedApplication(int& argc, char** argv, Reporter reporter);
    void SetReporter(Reporter reporter) { m_reporter = std::move(reporter); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    Reporter m_reporter;
};

}  // namespace platform
