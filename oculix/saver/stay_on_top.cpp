// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/stay_on_top.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <set>

// Last: Xlib's macros (None, Status, ...) would clash with the names above.
#include <X11/Xlib.h>

namespace oculix {
namespace {

// Watches the children of each X root window over a separate Xlib connection and raises the
// saver's windows when a foreign window lies above one of them. HandleEvents decides when to look,
// SomethingAbove reads the actual stacking order from the server, and RaiseIfCovered acts on it.
// Raising causes new ConfigureNotify events, but the cycle ends once the check finds nothing
// above.
constexpr qint64 RAISE_INTERVAL_MS = 100;

// Every window of this program, shown or not, so that its own windows never count as others.
std::set<Window> OwnWindows() {
    std::set<Window> own;
    // internalWinId does not create a native window, as winId would; widgets without one are
    // skipped.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->internalWinId()) own.insert(widget->internalWinId());
    return own;
}

}  // namespace

StayOnTop::StayOnTop(std::vector<QWidget*> saverWindows) : m_saverWindows(std::move(saverWindows)) {
    // On other Qt platforms winId is no X window. m_display then stays null and no notifier
    // exists, so HandleEvents never runs.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    m_display = XOpenDisplay(nullptr);
    if (!m_display) return;
    for (int screen = 0; screen < ScreenCount(m_display); ++screen)
        XSelectInput(m_display, RootWindow(m_display, screen), SubstructureNotifyMask);
    XFlush(m_display);
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StayOnTop::HandleEvents);
    HandleEvents();
}

StayOnTop::~StayOnTop() {
    // The notifier watches the connection's descriptor, so it must go before XCloseDisplay closes
    // that descriptor.
    delete m_notifier;
    if (m_display) XCloseDisplay(m_display);
}

void StayOnTop::HandleEvents() {
    bool restacked = false;
    // Drains the whole queue: events that Xlib has already read no longer make the socket
    // readable, so the notifier would not report them.
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        restacked |= event.type == MapNotify || event.type == ConfigureNotify || event.type == CirculateNotify;
    }
    if (!restacked || m_checkPending) return;
    // The timer is invalid until the first raise, which gives 0. With 30 ms elapsed the check
    // waits 70 ms; after 250 ms it runs at once.
    const qint64 wait = m_sinceRaise.isValid() ? RAISE_INTERVAL_MS - m_sinceRaise.elapsed() : 0;
    if (wait <= 0) return RaiseIfCovered();
    m_checkPending = true;
    QTimer::singleShot(wait, this, [this] {
        m_checkPending = false;
        RaiseIfCovered();
    });
}

void StayOnTop::RaiseIfCovered() {
    if (!SomethingAbove()) return;
    m_sinceRaise.start();
    for (QWidget* window : m_saverWindows) XRaiseWindow(m_display, window->winId());
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && std::find(m_saverWindows.begin(), m_saverWindows.end(), widget) == m_saverWindows.end())
            XRaiseWindow(m_display, widget->winId());
    XFlush(m_display);
}

// True when a window of another program lies above one of the saver's windows.
bool StayOnTop::SomethingAbove() const {
    const std::set<Window> own = OwnWindows();
    std::set<Window> saver;
    for (QWidget* window : m_saverWindows) saver.insert(window->winId());
    for (int screen = 0; screen < ScreenCount(m_display); ++screen) {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, RootWindow(m_display, screen), &root, &parent, &children, &count)) continue;
        bool saverBelow = false, above = false;
        // With the stack saver, own dialog, foreign popup, the first sets saverBelow, the second
        // is skipped as own, and the third sets above.
        for (unsigned i = 0; i < count && !above; ++i) {  // from the bottom of the stack up
            saverBelow |= saver.count(children[i]) > 0;
            above = saverBelow && own.count(children[i]) == 0;
        }
        if (children) XFree(children);
        if (above) return true;
    }
    return false;
}

}  // namespace oculix
