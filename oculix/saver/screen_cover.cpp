// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/screen_cover.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

namespace oculix {

// Paints its area black and hands key presses, button presses, mouse moves and wheel turns to the
// saver's window, whose flags it copies. The saver is held by reference and must outlive it.
ScreenCover::ScreenCover(QScreen* screen, const QRect& area, QWidget& saver)
    : QWidget(nullptr, saver.windowFlags()), m_saver(saver) {
    setScreen(screen);
    setGeometry(area);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
}

bool ScreenCover::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // Delivered at once with its local position unchanged; the saver's handlers read the
        // global one.
        return QCoreApplication::sendEvent(&m_saver, event);
    default:
        return QWidget::event(event);
    }
}

void ScreenCover::paintEvent(QPaintEvent* event) { QPainter(this).fillRect(event->rect(), Qt::black); }

}  // namespace oculix
