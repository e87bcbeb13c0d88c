// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/configuration.h"

#include <QApplication>
#include <QWindow>

#include "oculix/saver/configure_dialog.h"
#include "oculix/saver/library_strings.h"
#include "oculix/saver/saver_icon.h"
#include "platform/qt/qt_services.h"

// Last: Xlib's macros (None, Status, ...) would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace oculix {
namespace {

// The window the desktop says is active (_NET_ACTIVE_WINDOW), or 0.
WId ActiveWindow() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    WId active = 0;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
    if (property != None &&
        XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        active = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    XCloseDisplay(display);
    return active;
}

}  // namespace

int RunConfiguration(int argc, char** argv, bool ownedByActiveWindow) {
    QApplication app(argc, argv);
    app.setWindowIcon(SaverIcon());
    platform::QtServices services(SaverTitle);
    if (!RegisterDialogClasses()) return 0;
    SaverDialog dialog(DLG_SCRNSAVECONFIGURE, SCREENSAVERCONFIGUREDIALOG, nullptr);
    if (const WId active = ownedByActiveWindow ? ActiveWindow() : 0) {
        dialog.winId();  // makes the native window, so that it can be given an owner
        dialog.windowHandle()->setTransientParent(QWindow::fromWinId(active));
    }
    dialog.Initialize();
    dialog.exec();
    return 0;
}

}  // namespace oculix
