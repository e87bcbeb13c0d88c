// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace oculix {
namespace {

// Turns the arguments and the XSCREENSAVER_WINDOW value into a SaverLaunch that says how to run.
// ParseCommandLine first tries a single word such as /s, then falls back to the XScreenSaver
// flags, which count only when a flag or the variable names a window to draw in. A launch still at
// its default mode means that nothing was recognised, and it stands for the configuration dialog.
// A known flag with an unusable value gives Invalid and an error text instead.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Hexadecimal with a leading 0x, otherwise decimal; the whole text must be the number.
std::optional<unsigned long> ParseNumber(const std::string& text) {
    // A bare "0x" is too short to count as hexadecimal; it is read as decimal, stops at the x and
    // is refused. "0x1F" gives 31.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hex ? 2 : 0);
    const char* last = text.data() + text.size();
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
    // from_chars stops at the first character it can't use, so "12px" fails on end != last.
    // Overflow comes back as an error, and a sign or a leading space is refused as well.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

// The XScreenSaver form: flags for the window and the settings of this run.
SaverLaunch ParseXScreenSaverFlags(const std::vector<std::string>& args, const char* xscreensaverWindow) {
    SaverLaunch launch;
    bool hostFlag = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string flag = Lower(args[i]);
        // Takes the next argument by advancing the loop's own index, so the value isn't read again
        // as a flag: for "--speed 3" at i = 0, i becomes 1 here and the loop goes on at 2. A
        // missing value and an unreadable one look the same to the caller.
        auto value = [&]() -> std::optional<unsigned long> {
            if (i + 1 >= args.size()) return std::nullopt;
            return ParseNumber(args[++i]);
        };
        auto fail = [&](const std::string& why) {
            launch.mode = SaverMode::Invalid;
            launch.error = why;
            return launch;
        };
        // When several window flags are given, the last one decides the mode.
        if (flag == "-root" || flag == "--root") {
            launch.mode = SaverMode::RootWindow;
            hostFlag = true;
        } else if (flag == "-window-id" || flag == "--window-id") {
            const auto id = value();
            if (!id) return fail(flag + " takes a window id, decimal or 0x hexadecimal");
            launch.mode = SaverMode::ForeignWindow;
            launch.windowId = *id;
            hostFlag = true;
        } else if (flag == "-speed" || flag == "--speed") {
            const auto speed = value();
            // The range is checked on the unsigned long, before the cast, so a huge number can't
            // wrap into a valid level.
            if (!speed || *speed < 1 || *speed > 5) return fail("--speed takes a level from 1 (slowest) to 5 (fastest)");
            launch.speed = static_cast<int>(*speed);
        } else if (flag == "-eyes" || flag == "--eyes") {
            const auto eyes = value();
            // Any number in the range passes here, such as 7, not just the choices the usage text
            // lists.
            if (!eyes || *eyes < 1 || *eyes > 50) return fail("--eyes takes a number of eyes from 1 to 50");
            launch.eyes = static_cast<int>(*eyes);
        } else if (flag == "-blink" || flag == "--blink") {
            launch.blinking = 1;
        } else if (flag == "-no-blink" || flag == "--no-blink") {
            launch.blinking = 0;
        } else {
            // One unknown argument discards everything read so far: "--root --foo" gives the
            // default launch, not an error. A bad value earlier on the line has already returned
            // Invalid by then.
            return SaverLaunch{};  // not an XScreenSaver command line at all
        }
    }
    // Read after the flags, so the variable overrides both --root and --window-id; an empty value
    // counts as unset. With no arguments and "0x1A", the loop is skipped and the result is
    // ForeignWindow with window 26.
    if (xscreensaverWindow && *xscreensaverWindow) {
        const auto id = ParseNumber(xscreensaverWindow);
        if (!id) {
            launch.mode = SaverMode::Invalid;
            launch.error = "XSCREENSAVER_WINDOW is not a window id";
            return launch;
        }
        launch.mode = SaverMode::ForeignWindow;
        launch.windowId = *id;
        hostFlag = true;
    }
    // Settings without a window, such as "--speed 3" alone, are dropped along with the launch.
    if (!hostFlag) return SaverLaunch{};
    return launch;
}

}  // namespace

SaverLaunch ParseCommandLine(const std::vector<std::string>& args, const char* xscreensaverWindow) {
    if (args.size() == 1) {
        const std::string arg = Lower(args[0]);
        SaverLaunch launch;
        if (arg == "/s" || arg == "-s" || arg == "s") launch.mode = SaverMode::Saver;
        if (arg == "/c" || arg == "-c" || arg == "c") launch.mode = SaverMode::Configure;
        if (arg == "--help") launch.mode = SaverMode::Help;
        if (arg == "--version") launch.mode = SaverMode::Version;
        // No word above selects ConfigureUnowned, so it serves as the sign for no match, and a
        // lone "--root" goes on to the flag parser. A matched word returns before the variable is
        // looked at.
        if (launch.mode != SaverMode::ConfigureUnowned) return launch;
    }
    return ParseXScreenSaverFlags(args, xscreensaverWindow);
}

// The flags and ranges are written out by hand here, so a change to the parser's checks needs the
// same change in this text.
std::string UsageText() {
    return "Usage: oculix [/s | /c | --help | --version]\n"
           "       oculix (--root | --window-id ID) [--speed 1-5] [--eyes N] [--blink | --no-blink]\n"
           "\n"
           "Winged eyes fly over a black screen, flapping and blinking.\n"
           "\n"
           "  /s, -s, s        run the saver full screen until a key, a mouse button, the wheel or a mouse move\n"
           "                   (asks for the password first when the saver is password protected)\n"
           "  /c, -c, c        show the configuration dialog over the active window\n"
           "  (anything else)  show the configuration dialog on its own\n"
           "  --help           show this text\n"
           "  --version        show the version and the license\n"
           "\n"
           "XScreenSaver hosting (no window, input or password of its own; ends on SIGTERM or SIGINT):\n"
           "  --root           draw on the root window\n"
           "  --window-id ID   draw into window ID (decimal or 0x hexadecimal);\n"
           "                   $XSCREENSAVER_WINDOW, when set, names the window instead\n"
           "  --speed 1-5      speed for this run, 1 slowest to 5 fastest\n"
           "  --eyes N         number of eyes for this run: 1, 3, 5, 8, 10, 15, 20, 25 or 50\n"
           "                   (other numbers take the nearest choice below)\n"
           "  --blink, --no-blink   whether the eyes blink in this run\n"
           "\n"
           "Settings are kept in $XDG_CONFIG_HOME/oculix/control.ini.\n";
}

}  // namespace oculix
