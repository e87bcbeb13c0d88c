// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What Tarvik's command line asks for. The arguments are joined with spaces into one line, which
// is then read the classic way: empty, "-e" in either case with anything after it ("/e" likewise,
// but only alone or before a space, since Linux paths start with a slash), or a path. "--launch"
// first is what the desktop entry runs for launchers that do not start programs by D-Bus.
#include <string>
#include <vector>

namespace tarvik {

struct StartRequest {
    enum Kind {
        OpenMostRecent,  // empty line: the last list, or a new one
        ShellOpen,       // "-e": open nothing; a path after "-e " is handed over as by the shell
        OpenPath,        // the whole line is one path
        PrintVersion,    // --version
        PrintHelp,       // --help
        DesktopLaunch,   // "--launch [PATH]": a path is handed over as by "-e PATH"; without one,
                         // the last list, or the running copy comes to the front
    };
    Kind kind = OpenMostRecent;
    std::string path;  // the path to open or hand over; empty when there is none
};

StartRequest ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string UsageText();

}  // namespace tarvik
