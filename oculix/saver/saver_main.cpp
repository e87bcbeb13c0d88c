// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/saver_main.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QScreen>
#include <QtMath>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <vector>

#include "oculix/engine/animation_tables.h"
#include "oculix/engine/eyes.h"
#include "oculix/engine/saver_settings.h"
#include "oculix/saver/command_line.h"
#include "oculix/saver/configuration.h"
#include "oculix/saver/def_screen_saver_proc.h"
#include "oculix/saver/library_strings.h"
#include "oculix/saver/password_prompts.h"
#include "oculix/saver/saver_icon.h"
#include "oculix/saver/saver_widget.h"
#include "oculix/saver/screen_cover.h"
#include "oculix/saver/stay_on_top.h"
#include "oculix/saver/xscreensaver_host.h"
#include "platform/core/application_ids.h"
#include "platform/core/project_version.h"
#include "platform/qt/qt_services.h"

// Last: Xlib's macros (None, Status, ...) would clash with the names above.
#include <X11/Xlib.h>

namespace oculix {
namespace {

// The choice whose count is the largest not above eyes.
int EyeChoiceFor(int eyes) {
    int choice = 1;
    for (size_t i = 0; i < EYE_COUNTS.size(); ++i)
        if (EYE_COUNTS[i] <= eyes) choice = static_cast<int>(i) + 1;
    return choice;
}

void ApplyOverrides(const SaverLaunch& launch) {
    if (launch.speed > 0) OverrideSetting(Speed, launch.speed);
    if (launch.eyes > 0) OverrideSetting(NumOculix, EyeChoiceFor(launch.eyes));
    if (launch.blinking >= 0) OverrideSetting(Blinking, launch.blinking);
}

QString LockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const QString folder = runtime && *runtime == '/' ? QString::fromLocal8Bit(runtime) : QDir::tempPath();
    return folder + QStringLiteral("/oculix-%1.lock").arg(getuid());
}

struct ScreenArea {
    QScreen* screen;
    QRect area;
};

// What the saver covers on each X screen of the display, the default one first: the monitors Qt
// lists there (one X screen's monitors are one another's virtual siblings) and, on the default
// screen, the whole root window too, since a server may list fewer monitors than it shows. The
// root's size is in device pixels, the monitors' in Qt's.
std::vector<ScreenArea> ScreensToCover() {
    QScreen* primary = QGuiApplication::primaryScreen();
    std::vector<ScreenArea> areas{{primary, primary->virtualGeometry()}};
    for (QScreen* screen : QGuiApplication::screens()) {
        const bool listed = std::any_of(areas.begin(), areas.end(), [&](const ScreenArea& known) {
            return known.screen->virtualSiblings().contains(screen);
        });
        if (!listed) areas.push_back({screen, screen->virtualGeometry()});
    }
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (Display* display = x11 ? x11->display() : nullptr) {
        const qreal ratio = primary->devicePixelRatio();
        const int screen = DefaultScreen(display);
        areas.front().area |=
            QRect(0, 0, qCeil(DisplayWidth(display, screen) / ratio), qCeil(DisplayHeight(display, screen) / ratio));
    }
    return areas;
}

// Passwords are typed in the saver and in its configuration, and a core dump would keep them.
void KeepOutOfCoreDumps() { prctl(PR_SET_DUMPABLE, 0); }

int RunSaver(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setWindowIcon(SaverIcon());
    platform::QtServices services(SaverTitle);
    QLockFile lock(LockPath());
    if (!lock.tryLock(0)) return 0;  // another copy is saving the screen already
    ResetScreenSaverInput();
    const std::vector<ScreenArea> areas = ScreensToCover();
    SaverWidget window(areas.front().area, DialogPasswordPrompts());
    std::vector<std::unique_ptr<ScreenCover>> covers;
    std::vector<QWidget*> saverWindows{&window};
    for (auto other = areas.begin() + 1; other != areas.end(); ++other) {
        covers.push_back(std::make_unique<ScreenCover>(other->screen, other->area, window));
        saverWindows.push_back(covers.back().get());
    }
    window.Start();
    for (const auto& cover : covers) cover->show();
    const StayOnTop onTop(saverWindows);
    return app.exec();
}

}  // namespace

int ScreenSaverMain(int argc, char** argv) {
    // Window lists find the icon and name through the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(OCULIX_APP_ID));
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SaverLaunch launch = ParseCommandLine(args, std::getenv("XSCREENSAVER_WINDOW"));
    ApplyOverrides(launch);
    switch (launch.mode) {
    case SaverMode::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case SaverMode::Version:
        std::puts("Oculix " PROJECT_DISPLAY_VERSION "\n" PROJECT_LICENSE_LINE);
        return 0;
    case SaverMode::Invalid:
        std::fprintf(stderr, "oculix: %s\n\n%s", launch.error.c_str(), UsageText().c_str());
        return 2;
    case SaverMode::ForeignWindow:
        return RunInForeignWindow(launch.windowId);
    case SaverMode::RootWindow:
        return RunOnRootWindow();
    case SaverMode::Saver:
        KeepOutOfCoreDumps();
        return RunSaver(argc, argv);
    case SaverMode::Configure:
    case SaverMode::ConfigureUnowned:
        KeepOutOfCoreDumps();
        return RunConfiguration(argc, argv, launch.mode == SaverMode::Configure);
    }
    return 2;
}

}  // namespace oculix
