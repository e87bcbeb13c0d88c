// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/saver_widget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>

#include "oculix/saver/password_prompts.h"
#include "oculix/saver/password_store.h"
#include "oculix/saver/screen_saver_proc.h"
#include "oculix/saver/while_drawing.h"

namespace oculix {

// Connects Qt's events to a message-style window procedure and gives that procedure a window to
// act on. Send calls SCREENSAVERPROC directly, and the procedure calls back through the
// SaverWindow methods for drawing, timers and dialogs. Drawing between GetDC and ReleaseDC changes
// m_screen only; ReleaseDC schedules the touched rectangles and a later paintEvent copies them to
// the window. m_requested links those two steps, so that a paint can tell a tick's own request
// from an exposure.
SaverWidget::SaverWidget(const QRect& area, PasswordPrompts& prompts)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      m_prompts(prompts), m_screen(area.width(), area.height(), BLACK) {
    setGeometry(area);
    // paintEvent fills every pixel of its region from m_screen, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt reports pointer moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

SaverWidget::~SaverWidget() {
    // Skipped when DestroyWindow has already sent the message. The members still exist here, so
    // the procedure can call back into this window.
    if (!m_destroyed) Send(WM_DESTROY);
}

void SaverWidget::Start() {
    // Sent before show() so that the procedure has handled creation before the first paint asks it
    // to erase.
    Send(WM_CREATE);
    show();
    raise();
    activateWindow();
    // Comes after show() because Qt lets only visible widgets grab the mouse.
    GrabInput(true);
}

LRESULT SaverWidget::Send(unsigned message, WPARAM wParam, LPARAM lParam) {
    return SCREENSAVERPROC(this, message, wParam, lParam);
}

void SaverWidget::GrabInput(bool on) {
    if (on) {
        grabKeyboard();
        grabMouse();
    } else {
        releaseKeyboard();
        releaseMouse();
    }
}

Rect SaverWidget::GetClientRect() { return {0, 0, m_screen.Width(), m_screen.Height()}; }

DrawingContext SaverWidget::GetDC() {
    // Pairs with ReleaseDC, which collects the recorded rectangles and stops the recording.
    m_screen.RecordTouches(true);
    return {&m_screen, GetClientRect()};
}

void SaverWidget::ReleaseDC(const DrawingContext&) {
    // An eye's erase and its new image overlap: one rectangle around both is cheaper to repaint.
    QRect pending;
    // Adds to m_requested rather than replacing it, since several ticks may pass before Qt
    // delivers one paint.
    auto flush = [&] {
        if (pending.isEmpty()) return;
        m_requested += pending;
        update(pending);
    };
    for (const Rect& r : m_screen.TakeTouched()) {
        const QRect rect(r.x, r.y, r.width, r.height);
        // Only neighbours in the list are merged: 10x10 rectangles at x 0 and x 5 in the same row
        // become one 15x10 rectangle, while a disjoint one flushes what was pending.
        if (pending.intersects(rect)) {
            pending |= rect;
        } else {
            flush();
            pending = rect;
        }
    }
    flush();
    m_screen.RecordTouches(false);
}

bool SaverWidget::SetTimer(unsigned id, unsigned milliseconds) {
    const int qtId = startTimer(static_cast<int>(milliseconds), Qt::PreciseTimer);
    // Qt returns 0 when no timer could be started; nothing is stored then.
    if (qtId == 0) return false;
    m_timers[qtId] = id;
    return true;
}

void SaverWidget::KillTimer(unsigned id) {
    // Goes through the whole map, because SetTimer adds an entry even for an identifier already in
    // use.
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->second == id) {
            killTimer(it->first);
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
}

void SaverWidget::HideCursor() { setCursor(Qt::BlankCursor); }

LPARAM SaverWidget::GetCursorPos() {
    const QPoint at = QCursor::pos();
    // Global coordinates, as in the mouse messages, so the two can be compared: 1920, 1080 packs
    // to 0x04380780.
    return MAKELPARAM(at.x(), at.y());
}

void SaverWidget::DestroyWindow() {
    if (m_destroyed) return;
    // The grabs go first, so that keyboard and mouse are free before the procedure tears down. The
    // widget itself is only hidden; its owner still has to delete it.
    GrabInput(false);
    Send(WM_DESTROY);
    m_destroyed = true;
    hide();
}

void SaverWidget::PostQuitMessage() { QCoreApplication::quit(); }

bool SaverWidget::PromptPassword(std::string& password) {
    // With the grabs in place the dialog would get no input. They are taken back whether or not a
    // password was given.
    GrabInput(false);
    const bool given = m_prompts.Ask(this, password);
    GrabInput(true);
    return given;
}

bool SaverWidget::CheckPassword(std::string& candidate) {
    // The reference to candidate stays valid because RunWhileDrawing joins its thread before
    // returning. WM_TIMER can reach the procedure during this call, while the message that led
    // here is still being handled.
    return RunWhileDrawing([&candidate] { return VerifyPassword(candidate); });
}

void SaverWidget::ShowWrongPassword() {
    GrabInput(false);
    m_prompts.ShowWrong(this);
    GrabInput(true);
}

void SaverWidget::ShowNoPassword() {
    GrabInput(false);
    m_prompts.ShowNoPassword(this);
    GrabInput(true);
}

void SaverWidget::paintEvent(QPaintEvent* event) {
    // What the system asks to repaint beyond the ticks' own rectangles is erased first.
    const QRegion erase = event->region() - m_requested;
    m_requested = QRegion();
    for (const QRect& r : erase) {
        DrawingContext dc{&m_screen, {r.x(), r.y(), r.width(), r.height()}};
        // The context lives on this stack frame, so the pointer in wParam is good only during the
        // call.
        Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc));
    }
    // Wraps m_screen's pixels without copying them, at 4 bytes a pixel, so it must follow the
    // erasing and not outlive this paint.
    const QImage image(reinterpret_cast<const uchar*>(m_screen.Bits()), m_screen.Width(), m_screen.Height(),
                       m_screen.Width() * 4, QImage::Format_RGB32);
    QPainter painter(this);
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), image, r);
}

void SaverWidget::timerEvent(QTimerEvent* event) {
    const auto it = m_timers.find(event->timerId());
    if (it != m_timers.end()) Send(WM_TIMER, it->second);
}

// wParam carries Qt's key code.
void SaverWidget::keyPressEvent(QKeyEvent* event) { Send(WM_KEYDOWN, static_cast<WPARAM>(event->key())); }

void SaverWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    // Any button other than right or middle is reported as the left one.
    const unsigned message = event->button() == Qt::RightButton   ? WM_RBUTTONDOWN
                             : event->button() == Qt::MiddleButton ? WM_MBUTTONDOWN
                                                                   : WM_LBUTTONDOWN;
    Send(message, 0, MAKELPARAM(at.x(), at.y()));
}

void SaverWidget::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    Send(WM_MOUSEWHEEL, 0, MAKELPARAM(at.x(), at.y()));
}

void SaverWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(at.x(), at.y()));
}

}  // namespace oculix
