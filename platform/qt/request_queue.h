// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Requests of other programs (files handed over, the desktop's calls), carried out one after
// another from the event loop: never inside the call that brought them, which is answered at
// once, and never while a dialog or message box is up, so that the boxes an open may show come
// one at a time instead of one inside the other.
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

namespace platform {

class RequestQueue : public QObject {
public:
    explicit RequestQueue(QObject* parent = nullptr);

    // Carried out later, after those queued before it.
    void Push(std::function<void()> request);
    // Nothing is carried out before this; then what waits is, in order.
    void Start();

private:
    void CarryOut();

    std::deque<std::function<void()>> m_requests;
    QTimer m_timer;
    bool m_started = false;
    bool m_running = false;
};

}  // namespace platform
