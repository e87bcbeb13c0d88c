// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/xscreensaver_host.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "oculix/saver/saver_window_api.h"
#include "oculix/saver/screen_saver_proc.h"
#include "oculix/saver/true_color_image.h"

namespace oculix {
namespace {

// Runs the saver's window procedure in an X window that another program owns, with a poll loop in
// place of a toolkit. WithDisplay opens the connection and picks the window, Run checks it, and
// ForeignWindow::Run then waits for X events, a signal or the next tick. The procedure draws into
// m_screen, and Show converts and copies rectangles from there to the window. The loop ends
// through m_quit, g_windowGone or a byte in g_signalPipe, and WM_DESTROY is sent before the window
// object and the connection go.
int g_signalPipe[2] = {-1, -1};
// Zero while no signal has come; WithDisplay reads it after the cleanup.
volatile sig_atomic_t g_caughtSignal = 0;

// Does only what a signal handler may: it stores the number and writes one byte. The byte stays in
// the pipe, so a signal that lands just before poll still wakes it.
void OnSignal(int signal) {
    g_caughtSignal = signal;
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = write(g_signalPipe[1], &byte, 1);
}

bool g_windowGone = false;
// Replaces Xlib's default handler, which would exit the program. Errors for a vanished window
// arrive some time after the request that caused them, so they only set a flag that the loop
// tests; other errors are ignored.
int OnXError(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) g_windowGone = true;
    return 0;
}

using Clock = std::chrono::steady_clock;

// Drawing and the timer work as in the saver's own window. The password calls answer as if
// cancelled or wrong, and the cursor and window calls do nothing, because no input messages are
// sent from here.
class ForeignWindow : public SaverWindow {
public:
    ForeignWindow(Display* display, Window window, const XWindowAttributes& attributes)
        : m_display(display), m_window(window), m_visual(attributes.visual), m_depth(attributes.depth),
          m_gc(XCreateGC(display, window, 0, nullptr)) {
        Resize(attributes.width, attributes.height);
        // StructureNotifyMask brings size changes and the window's destruction, ExposureMask the
        // areas to redraw.
        XSelectInput(display, window, StructureNotifyMask | ExposureMask);
    }
    ~ForeignWindow() override {
        // The image refers to m_screen and must go before it.
        m_image.reset();
        XFreeGC(m_display, m_gc);
    }

    int Run();

    Rect GetClientRect() override { return {0, 0, m_screen.Width(), m_screen.Height()}; }
    DrawingContext GetDC() override {
        m_screen.RecordTouches(true);
        return {&m_screen, GetClientRect()};
    }
    void ReleaseDC(const DrawingContext&) override {
        for (const Rect& r : m_screen.TakeTouched()) Show(r);
        m_screen.RecordTouches(false);
        XFlush(m_display);
    }
    // There is one timer: a second call replaces the identifier, period and deadline, and
    // KillTimer stops it whatever identifier it is given.
    bool SetTimer(unsigned id, unsigned milliseconds) override {
        m_timerId = id;
        m_period = std::chrono::milliseconds(milliseconds);
        m_nextTick = Clock::now() + m_period;
        return true;
    }
    void KillTimer(unsigned) override { m_timerId.reset(); }
    void HideCursor() override {}  // the host owns the pointer
    LPARAM GetCursorPos() override { return 0; }
    void DestroyWindow() override {}  // and the window
    void PostQuitMessage() override { m_quit = true; }
    bool PromptPassword(std::string&) override { return false; }
    bool CheckPassword(std::string&) override { return false; }
    void ShowWrongPassword() override {}
    void ShowNoPassword() override {}

private:
    void Resize(int width, int height) {
        // The image holds a reference to m_screen, so it is dropped before the surface is replaced
        // and rebuilt for the new size.
        m_image.reset();
        m_screen = Surface(width, height, BLACK);
        m_image = TrueColorImage::Create(m_display, m_visual, m_depth, m_screen);
    }
    void Show(const Rect& r) {
        // Without an image nothing is shown, though the procedure goes on drawing into m_screen.
        if (m_image) XPutImage(m_display, m_window, m_gc, m_image->Convert(r), r.x, r.y, r.x, r.y, r.width, r.height);
    }
    void Erase(const Rect& r) {
        DrawingContext dc{&m_screen, r};
        SCREENSAVERPROC(this, WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
        // Needed because erasing happens outside GetDC and ReleaseDC, so no recorded rectangle
        // would bring it to the window.
        Show(r);
    }
    // A new size starts a new run in that size, as a new window would.
    void Restart(int width, int height) {
        SCREENSAVERPROC(this, WM_DESTROY, 0, 0);
        // A PostQuitMessage call made while handling WM_DESTROY must not end the loop here, since
        // the run goes on in the new size.
        m_quit = false;
        Resize(width, height);
        SCREENSAVERPROC(this, WM_CREATE, 0, 0);
        Erase(GetClientRect());
    }
    void HandleEvents();

    Display* m_display;
    Window m_window;
    Visual* m_visual;
    int m_depth;
    GC m_gc;
    Surface m_screen;
    std::unique_ptr<TrueColorImage> m_image;
    std::optional<unsigned> m_timerId;
    Clock::duration m_period{};
    // This and m_period mean something only while m_timerId is set.
    Clock::time_point m_nextTick{};
    bool m_quit = false;
};

void ForeignWindow::HandleEvents() {
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        // ConfigureNotify also reports mere moves, so only a differing size restarts the
        // animation.
        if (event.type == ConfigureNotify && event.xconfigure.window == m_window &&
            (event.xconfigure.width != m_screen.Width() || event.xconfigure.height != m_screen.Height())) {
            Restart(event.xconfigure.width, event.xconfigure.height);
        } else if (event.type == Expose && event.xexpose.window == m_window) {
            Erase({event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height});
        } else if (event.type == DestroyNotify && event.xdestroywindow.window == m_window) {
            g_windowGone = true;
        }
    }
}

int ForeignWindow::Run() {
    SCREENSAVERPROC(this, WM_CREATE, 0, 0);
    Erase(GetClientRect());
    XFlush(m_display);
    pollfd fds[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {g_signalPipe[0], POLLIN, 0}};
    while (!m_quit && !g_windowGone) {
        // -1 lets poll wait without limit when no timer is set.
        int timeout = -1;
        if (m_timerId) {
            // Rounded up: 0.4 ms left gives 1, where rounding down would give 0 and spin until the
            // deadline. An overdue tick is clamped to 0, as a negative timeout would wait for
            // ever.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_nextTick - Clock::now()).count();
            timeout = static_cast<int>(std::max<long>(left, 0));
        }
        // Xlib may already have read events from the socket into its queue, where poll cannot see
        // them, so XPending is asked first. An interrupted poll is no error.
        if (XPending(m_display) == 0 && poll(fds, 2, timeout) < 0 && errno != EINTR) break;
        if (fds[1].revents & POLLIN) break;
        HandleEvents();
        if (m_timerId && Clock::now() >= m_nextTick) {
            // Counting from the deadline avoids drift: with a 50 ms period, a tick due at 100 and
            // run at 103 is followed by one at 150. Run at 260 instead, it finds 150 already past
            // and the next is set to 310.
            m_nextTick += m_period;
            if (m_nextTick < Clock::now()) m_nextTick = Clock::now() + m_period;  // never catch up in a burst
            SCREENSAVERPROC(this, WM_TIMER, *m_timerId, 0);
        }
    }
    SCREENSAVERPROC(this, WM_DESTROY, 0, 0);
    return 0;
}

void InstallSignalHandlers() {
    // Without a pipe the signals keep their default action, and poll ignores the descriptor left
    // at -1.
    if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int Run(Display* display, Window window) {
    // Set before the first request that uses the window, so that a bad identifier leads to the
    // message below.
    XSetErrorHandler(OnXError);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "oculix: window 0x%lx cannot be used\n", window);
        return 1;
    }
    if (attributes.visual->c_class != TrueColor) {
        std::fprintf(stderr, "oculix: window 0x%lx is not a TrueColor window\n", window);
        return 1;
    }
    InstallSignalHandlers();
    ForeignWindow foreign(display, window, attributes);
    return foreign.Run();
}

int WithDisplay(const std::function<Window(Display*)>& pickWindow) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "oculix: cannot open the display\n");
        return 1;
    }
    // The ForeignWindow inside Run is gone when this returns, so its graphics context is freed
    // while the connection is still open.
    const int status = Run(display, pickWindow(display));
    XCloseDisplay(display);
    // Cleaned up: now end as the signal would have, so that the host sees why.
    if (const int signal = g_caughtSignal) {
        // Otherwise raise would only run OnSignal again and the program would return normally.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return status;
}

}  // namespace

int RunInForeignWindow(unsigned long windowId) {
    return WithDisplay([windowId](Display*) { return static_cast<Window>(windowId); });
}

int RunOnRootWindow() {
    return WithDisplay([](Display* display) { return DefaultRootWindow(display); });
}

}  // namespace oculix
