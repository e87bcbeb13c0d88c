// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Runs "oculix /s" on a display of several X screens: passes when a saver window covers each
// screen at that screen's own size, and when, after another program maps a window (xlogo), the
// saver is on top again with the keyboard and the pointer still grabbed.
// Usage: oculix_saver_screens_smoke OCULIX XLOGO   (with $DISPLAY, $XDG_CONFIG_HOME and $XDG_RUNTIME_DIR set)
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

bool WaitFor(const auto& condition) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (condition()) return true;
        usleep(100000);
    }
    return false;
}

// The topmost viewable child of the screen's root, or 0.
Window TopWindow(Display* display, int screen) {
    Window root, parent, *children = nullptr, top = 0;
    unsigned count = 0;
    if (!XQueryTree(display, RootWindow(display, screen), &root, &parent, &children, &count)) return 0;
    for (unsigned i = count; i-- > 0 && !top;) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            attributes.width > 1)
            top = children[i];
    }
    if (children) XFree(children);
    return top;
}

// The number of viewable children of the default screen's root.
int ViewableWindows(Display* display) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    int viewable = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        viewable += XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable;
    }
    if (children) XFree(children);
    return viewable;
}

// True when the screen's topmost window bypasses the window manager and covers it exactly.
bool SaverCovers(Display* display, int screen) {
    const Window top = TopWindow(display, screen);
    XWindowAttributes attributes;
    return top && XGetWindowAttributes(display, top, &attributes) && attributes.override_redirect &&
           attributes.x == 0 && attributes.y == 0 && attributes.width == DisplayWidth(display, screen) &&
           attributes.height == DisplayHeight(display, screen);
}

pid_t Start(const char* program, const char* argument, const char* more = nullptr) {
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, argument, more, static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

void Stop(pid_t child) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    const pid_t saver = Start(argv[1], "/s");
    bool failed = false;
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        failed = true;
    };
    for (int screen = 0; screen < ScreenCount(display); ++screen)
        if (!WaitFor([&] { return SaverCovers(display, screen); }))
            fail("screen " + std::to_string(screen) + " is not covered at its own size");
    const int before = ViewableWindows(display);

    const pid_t logo = Start(argv[2], "-geometry", "300x300+800+100");
    if (!WaitFor([&] { return ViewableWindows(display) > before; })) fail("the other window did not appear");
    // Above the saver for a moment at most, as the saver raises itself again.
    if (!WaitFor([&] { return SaverCovers(display, 0); })) fail("another window stays above the saver");
    const Window root = DefaultRootWindow(display);
    if (XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) != AlreadyGrabbed)
        fail("the keyboard is not grabbed");
    if (XGrabPointer(display, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime) != AlreadyGrabbed)
        fail("the pointer is not grabbed");
    Stop(logo);
    Stop(saver);
    XCloseDisplay(display);
    return failed ? 1 : 0;
}
