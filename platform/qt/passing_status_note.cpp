// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/passing_status_note.h"

#include <QApplication>
#include <QEvent>
#include <QStatusBar>

namespace platform {

// Ties a status bar note to an application-wide event filter, which stays until a key press, a
// mouse press or a different message, including the empty one at timeout.
PassingStatusNote::PassingStatusNote(QStatusBar& bar, int timeoutMs) : QObject(&bar), m_bar(bar), m_timeoutMs(timeoutMs) {
    connect(&m_bar, &QStatusBar::messageChanged, this, [this](const QString& now) {
        if (now != m_text) Forget();
    });
}

void PassingStatusNote::Show(const QString& text) {
    // Set before showMessage, whose messageChanged signal would otherwise find a different text
    // and forget the note.
    m_text = text;
    m_bar.showMessage(text, m_timeoutMs);
    qApp->installEventFilter(this);
}

bool PassingStatusNote::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
        if (m_bar.currentMessage() == m_text) m_bar.clearMessage();
        Forget();
    }
    // The key or click that ends the note still reaches its target.
    return false;
}

void PassingStatusNote::Forget() {
    m_text.clear();
    qApp->removeEventFilter(this);
}

}  // namespace platform
