// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Runs "oculix --window-id" in a window of its own, as XScreenSaver does: passes when eyes appear
// in that window, then also in the part a resize added, and the saver ends by SIGTERM itself, the
// way XScreenSaver expects a saver it stops to end.
// Usage: oculix_window_smoke OCULIX   (with $DISPLAY set)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr unsigned long HOST_BACKGROUND = 0x404040;

// True when the area shows a pixel that is neither the window's own background nor black: an eye.
bool ShowsAnEye(Display* display, Window window, int x, int y, int width, int height) {
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (int y = 0; y < height && !found; ++y)
        for (int x = 0; x < width && !found; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y) & 0xFFFFFF;
            found = pixel != 0 && pixel != HOST_BACKGROUND;
        }
    XDestroyImage(image);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("no display\n", stderr);
        return 1;
    }
    const int width = 320, height = 200, grownWidth = 960, grownHeight = 600;
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0, HOST_BACKGROUND);
    XMapWindow(display, window);
    XSync(display, False);

    const pid_t saver = fork();
    if (saver == 0) {
        const std::string id = std::to_string(window);
        execl(argv[1], argv[1], "--window-id", id.c_str(), "--eyes", "50", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Waits up to ten seconds for an eye in the area.
    auto eyeAppears = [&](int x, int y, int w, int h) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            usleep(100000);
            if (ShowsAnEye(display, window, x, y, w, h)) return true;
        }
        return false;
    };
    bool seen = eyeAppears(0, 0, width, height);
    if (seen) {
        XResizeWindow(display, window, grownWidth, grownHeight);
        XSync(display, False);
        seen = eyeAppears(width, 0, grownWidth - width, grownHeight);
    }
    kill(saver, SIGTERM);
    int status = 0;
    waitpid(saver, &status, 0);
    XCloseDisplay(display);
    if (!seen) std::fputs("no eye appeared in the window, or in its grown part after a resize\n", stderr);
    const bool bySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
    if (!bySignal) std::fprintf(stderr, "the saver did not end by SIGTERM (wait status %#x)\n", status);
    return seen && bySignal ? 0 : 1;
}
