// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What the saver was started to do, from its command line and $XSCREENSAVER_WINDOW.
#include <string>
#include <vector>

namespace oculix {

enum class SaverMode {
    Saver,             // "/s", "-s", "s"
    Configure,         // "/c", "-c", "c": the dialog owned by the active window
    ConfigureUnowned,  // anything else
    ForeignWindow,     // -window-id ID, or $XSCREENSAVER_WINDOW
    RootWindow,        // -root
    Help,              // --help
    Version,           // --version
    Invalid,           // an XScreenSaver command line that cannot be followed; see error
};

struct SaverLaunch {
    SaverMode mode = SaverMode::ConfigureUnowned;
    unsigned long windowId = 0;
    // Settings given on the command line for this run only; -1 when not given.
    int speed = -1, eyes = -1, blinking = -1;
    std::string error;
};

// args without the program name; xscreensaverWindow is the variable's value or null.
SaverLaunch ParseCommandLine(const std::vector<std::string>& args, const char* xscreensaverWindow);

// The text --help prints.
std::string UsageText();

}  // namespace oculix
