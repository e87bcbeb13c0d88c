// Runs "oculix --window-id" in a window of its own, as XScreenSaver does: passes when eyes appear
// in that window and the saver ends cleanly on SIGTERM.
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

// True when the window shows a pixel that is neither its own background nor black: an eye.
bool ShowsAnEye(Display* display, Window window, int width, int height) {
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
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
    const int width = 320, height = 200;
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0, HOST_BACKGROUND);
    XMapWindow(display, window);
    XSync(display, False);

    const pid_t saver = fork();
    if (saver == 0) {
        const std::string id = std::to_string(window);
        execl(argv[1], argv[1], "--window-id", id.c_str(), "--eyes", "10", static_cast<char*>(nullptr));
        _exit(127);
    }
    bool seen = false;
    for (int attempt = 0; attempt < 100 && !seen; ++attempt) {  // up to ten seconds
        usleep(100000);
        seen = ShowsAnEye(display, window, width, height);
    }
    kill(saver, SIGTERM);
    int status = 0;
    waitpid(saver, &status, 0);
    XCloseDisplay(display);
    if (!seen) std::fputs("no eye appeared in the window\n", stderr);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::fputs("the saver did not end cleanly\n", stderr);
    return seen && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
