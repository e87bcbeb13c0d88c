// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/window_activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <X11/Xlib.h>  // after Qt's headers, which its macros would upset

namespace platform {
namespace {

// The X server time of the user's action that started the launch: the id ends in "_TIME<n>".
std::optional<unsigned long> LaunchTime(const std::string& id) {
    const size_t at = id.rfind("_TIME");
    if (at == std::string::npos || at + 5 == id.size()) return {};
    char* end = nullptr;
    const unsigned long time = std::strtoul(id.c_str() + at + 5, &end, 10);
    if (*end != '\0') return {};
    return time;
}

// A startup notification message goes to the root window in pieces of 20 bytes, the first of
// type _NET_STARTUP_INFO_BEGIN, the string ending with its zero byte.
void SendStartupMessage(Display* display, Window window, const std::string& message) {
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    const size_t length = message.size() + 1;
    for (size_t at = 0; at < length; at += 20) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = at == 0 ? begin : more;
        event.xclient.format = 8;
        std::memcpy(event.xclient.data.b, message.c_str() + at, std::min<size_t>(20, length - at));
        XSendEvent(display, DefaultRootWindow(display), False, PropertyChangeMask, &event);
    }
}

void ActivateOnX11(Display* display, Window window, const std::string& id) {
    const Atom startupId = XInternAtom(display, "_NET_STARTUP_ID", False);
    XChangeProperty(display, window, startupId, XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(id.data()), static_cast<int>(id.size()));
    if (const auto time = LaunchTime(id)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 1;  // asked for by an application
        event.xclient.data.l[1] = static_cast<long>(*time);
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
    }
    std::string quoted;
    for (char c : id) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
    SendStartupMessage(display, window, "remove: ID=" + quoted);
    XFlush(display);
}

}  // namespace

std::string LaunchActivationToken() {
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        if (const char* token = std::getenv(name); token && *token) return token;
    return {};
}

void ActivateWindow(QWidget& window, const std::string& token) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Qt's Wayland platform reads the token from here when it next activates a window (Qt 6.5 on).
    if (!token.empty() && !x11) qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    window.raise();
    window.activateWindow();
    if (!token.empty() && x11) ActivateOnX11(x11->display(), static_cast<Window>(window.winId()), token);
}

}  // namespace platform
