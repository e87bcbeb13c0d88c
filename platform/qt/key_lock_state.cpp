#include "platform/qt/key_lock_state.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>

namespace platform {
namespace {
bool IndicatorOn(Display* display, const char* name) {
    Bool on = False;
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) return false;
    XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr);
    return on;
}
}  // namespace

KeyLockState CurrentKeyLockState() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return {};
    Display* display = x11->display();
    return {IndicatorOn(display, "Caps Lock"), IndicatorOn(display, "Num Lock"), IndicatorOn(display, "Scroll Lock")};
}

}  // namespace platform
