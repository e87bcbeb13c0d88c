// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/idle_hook.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace platform {

IdleHook::IdleHook(std::function<void()> onIdle, QObject* parent) : QObject(parent), m_onIdle(std::move(onIdle)) {
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &IdleHook::RunOnce);
}

void IdleHook::RunOnce() {
    // A modal box shown by the idle work runs a loop of its own, which blocks again.
    if (m_running) return;
    m_running = true;
    m_onIdle();
    m_running = false;
}

}  // namespace platform
