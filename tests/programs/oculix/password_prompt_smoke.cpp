// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Runs "oculix /s" protected by a password and types the password while a window of another program
// has taken the focus: passes when the saver ends and that window got none of the keys.
// Usage: oculix_prompt_smoke OCULIX XDOTOOL   (with $DISPLAY and $XDG_CONFIG_HOME set)
#include <X11/Xlib.h>
#include <signal.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* PASSWORD = "open sesame";

bool WriteProtectedProfile() {
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 || crypto_pwhash_str(hash, PASSWORD, std::char_traits<char>::length(PASSWORD),
                                               crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                               crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (!config) return false;
    const std::filesystem::path folder = std::filesystem::path(config) / "oculix";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "control.ini") << "[ScreenSaver]\nPassword=" << hash
                                          << "\n\n[ScreenSaver.OCULIX]\nPWProtected=1\n";
    return chmod((folder / "control.ini").c_str(), 0600) == 0;
}

// The number of windows that bypass the window manager and are on the screen: the saver, its prompt.
int ShownOverrideWindows(Display* display) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    int shown = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.override_redirect &&
            attributes.map_state == IsViewable && attributes.width > 1)
            ++shown;
    }
    if (children) XFree(children);
    return shown;
}

bool WaitFor(const auto& condition) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (condition()) return true;
        usleep(100000);
    }
    return false;
}

int Run(const std::string& xdotool, const std::string& arguments) {
    return std::system((xdotool + " " + arguments).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !WriteProtectedProfile()) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;

    const pid_t saver = fork();
    if (saver == 0) {
        execl(argv[1], argv[1], "/s", static_cast<char*>(nullptr));
        _exit(127);
    }
    bool ended = false, prompted = false;
    if (WaitFor([&] { return ShownOverrideWindows(display) >= 1; })) {
        Run(argv[2], "key x");
        prompted = WaitFor([&] { return ShownOverrideWindows(display) >= 2; });
    }
    // Another program's window appears and takes the focus while the prompt is up.
    const Window thief = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 40, 40, 0, 0, 0);
    XSelectInput(display, thief, KeyPressMask);
    XMapWindow(display, thief);
    XSync(display, False);
    XSetInputFocus(display, thief, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    usleep(300000);
    if (prompted) {
        Run(argv[2], std::string("type --delay 20 '") + PASSWORD + "'");
        Run(argv[2], "key Return");
        ended = WaitFor([&] { return waitpid(saver, nullptr, WNOHANG) == saver; });
    }
    XEvent event;
    const bool leaked = XCheckWindowEvent(display, thief, KeyPressMask, &event);
    if (!ended) {
        kill(saver, SIGTERM);
        waitpid(saver, nullptr, 0);
    }
    XCloseDisplay(display);
    if (!prompted) std::fputs("no password prompt appeared over the saver\n", stderr);
    if (leaked) std::fputs("a key typed into the prompt reached another program's window\n", stderr);
    if (prompted && !ended) std::fputs("the saver did not end on the right password\n", stderr);
    return prompted && ended && !leaked ? 0 : 1;
}
