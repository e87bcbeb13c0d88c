// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/request_queue.h"

#include <QApplication>

namespace platform {
namespace {
// How often a queue held up by a dialog looks again.
constexpr int kRetryMs = 200;
}  // namespace

RequestQueue::RequestQueue(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RequestQueue::CarryOut);
}

void RequestQueue::Push(std::function<void()> request) {
    m_requests.push_back(std::move(request));
    if (m_started && !m_running && !m_timer.isActive()) m_timer.start(0);
}

void RequestQueue::Start() {
    m_started = true;
    CarryOut();
}

void RequestQueue::CarryOut() {
    if (m_running) return;
    m_running = true;
    while (!m_requests.empty()) {
        if (QApplication::activeModalWidget()) {
            m_timer.start(kRetryMs);
            break;
        }
        const std::function<void()> request = std::move(m_requests.front());
        m_requests.pop_front();
        request();
    }
    m_running = false;
}

}  // namespace platform
