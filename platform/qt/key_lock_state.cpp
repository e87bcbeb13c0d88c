// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/key_lock_state.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>

namespace platform {
namespace {
// The bit of a named indicator in the keyboard's indicator state; -1 when it has none.
int IndicatorBit(Display* display, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    int index = -1;
    if (atom == None || !XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr)) return -1;
    return index;
}

bool BitOn(unsigned state, int bit) { return bit >= 0 && (state >> bit) & 1u; }
}  // namespace

KeyLockState CurrentKeyLockState() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return {};
    Display* display = x11->display();
    // Looked up once; afterwards each question is one round trip to the server, asked at idle.
    static const int caps = IndicatorBit(display, "Caps Lock");
    static const int num = IndicatorBit(display, "Num Lock");
    static const int scroll = IndicatorBit(display, "Scroll Lock");
    unsigned state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) return {};
    return {BitOn(state, caps), BitOn(state, num), BitOn(state, scroll)};
}

}  // namespace platform
