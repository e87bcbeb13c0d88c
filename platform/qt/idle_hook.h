// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Runs a function each time the event loop has nothing left to do and is about to wait.
#include <QObject>
#include <functional>

namespace platform {

class IdleHook : public QObject {
public:
    // Needs the application's event dispatcher, so it is made after the QApplication.
    explicit IdleHook(std::function<void()> onIdle, QObject* parent = nullptr);

private:
    void RunOnce();

    std::function<void()> m_onIdle;
    bool m_running = false;
};

}  // namespace platform
