// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Runs "oculix --window-id" in a window of its own, as XScreenSaver does: passes when eyes appear
// in that window in the eyes' own colours, whatever the screen's depth, then also in the part a
// resize added, and the saver ends by SIGTERM itself, the
// way XScreenSaver expects a saver it stops to end.
// Usage: oculix_window_smoke OCULIX   (with $DISPLAY set)
//        oculix_window_smoke --look-at-root: passes when eyes in their own colours show on the screen
//        within ten seconds, as another program runs the saver there
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The sprite sheet's colours: the standard 16-colour palette.
constexpr unsigned long PALETTE[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                     0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                     0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// A channel of a pixel of the default visual, as 0-255.
unsigned long Channel(unsigned long pixel, unsigned long mask) {
    const int shift = std::countr_zero(mask);
    return ((pixel & mask) >> shift) * 255 / (mask >> shift);
}

unsigned long Encode(const Visual* visual, unsigned long rgb) {
    auto place = [](unsigned long value, unsigned long mask) {
        const int shift = std::countr_zero(mask);
        return (value * (mask >> shift) + 127) / 255 << shift;
    };
    return place(rgb >> 16 & 0xFF, visual->red_mask) | place(rgb >> 8 & 0xFF, visual->green_mask) |
           place(rgb & 0xFF, visual->blue_mask);
}

// A pixel within rounding of a palette colour, at any depth down to 5 bits a channel.
bool IsPaletteColour(const Visual* visual, unsigned long pixel) {
    for (const unsigned long colour : PALETTE) {
        auto near = [&](unsigned long mask, int shift) {
            return std::abs(static_cast<long>(Channel(pixel, mask)) - static_cast<long>(colour >> shift & 0xFF)) <= 9;
        };
        if (near(visual->red_mask, 16) && near(visual->green_mask, 8) && near(visual->blue_mask, 0)) return true;
    }
    return false;
}

struct Look {
    int eyePixels = 0;      // neither the window's own background nor black
    int strangePixels = 0;  // in no colour the eyes have: drawn in the wrong pixel format
};

Look LookAt(Display* display, Window window, unsigned long background, int x, int y, int width, int height) {
    Look look;
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return look;
    const Visual* visual = DefaultVisual(display, DefaultScreen(display));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            if (pixel == background || pixel == 0) continue;
            ++look.eyePixels;
            if (!IsPaletteColour(visual, pixel)) ++look.strangePixels;
        }
    XDestroyImage(image);
    return look;
}

}  // namespace

int LookAtRoot(Display* display) {
    const Window root = DefaultRootWindow(display);
    const int width = DisplayWidth(display, DefaultScreen(display)), height = DisplayHeight(display, DefaultScreen(display));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const Look look = LookAt(display, root, 0, 0, 0, width, height);
        if (look.strangePixels) {
            std::fprintf(stderr, "%d pixels on the screen in colours the eyes do not have\n", look.strangePixels);
            return 1;
        }
        if (look.eyePixels) return 0;
        usleep(100000);
    }
    std::fputs("no eye appeared on the screen\n", stderr);
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("no display\n", stderr);
        return 1;
    }
    if (std::string(argv[1]) == "--look-at-root") {
        const int status = LookAtRoot(display);
        XCloseDisplay(display);
        return status;
    }
    const int width = 320, height = 200, grownWidth = 960, grownHeight = 600;
    const unsigned long background = Encode(DefaultVisual(display, DefaultScreen(display)), 0x404040);
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0, background);
    XMapWindow(display, window);
    XSync(display, False);

    const pid_t saver = fork();
    if (saver == 0) {
        const std::string id = std::to_string(window);
        execl(argv[1], argv[1], "--window-id", id.c_str(), "--eyes", "50", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Waits up to ten seconds for an eye in the area.
    int strange = 0;
    auto eyeAppears = [&](int x, int y, int w, int h) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            usleep(100000);
            const Look look = LookAt(display, window, background, x, y, w, h);
            strange += look.strangePixels;
            if (look.eyePixels > 0) return true;
        }
        return false;
    };
    bool seen = eyeAppears(0, 0, width, height);
    if (seen) {
        XResizeWindow(display, window, grownWidth, grownHeight);
        XSync(display, False);
        seen = eyeAppears(width, 0, grownWidth - width, grownHeight);
    }
    if (seen) strange += LookAt(display, window, background, 0, 0, grownWidth, grownHeight).strangePixels;
    kill(saver, SIGTERM);
    int status = 0;
    waitpid(saver, &status, 0);
    XCloseDisplay(display);
    if (!seen) std::fputs("no eye appeared in the window, or in its grown part after a resize\n", stderr);
    if (strange) std::fprintf(stderr, "%d pixels in colours the eyes do not have\n", strange);
    const bool bySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
    if (!bySignal) std::fprintf(stderr, "the saver did not end by SIGTERM (wait status %#x)\n", status);
    return seen && !strange && bySignal ? 0 : 1;
}
