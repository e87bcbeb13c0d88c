// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/command_line.h"

namespace tarvik {

StartRequest ParseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1 && arguments[0] == "--version") return {StartRequest::PrintVersion, {}};
    if (arguments.size() == 1 && arguments[0] == "--help") return {StartRequest::PrintHelp, {}};
    const bool launch = !arguments.empty() && arguments[0] == "--launch";
    std::string line;
    for (size_t i = launch ? 1 : 0; i < arguments.size(); ++i) line += (line.empty() ? "" : " ") + arguments[i];
    if (launch) return {StartRequest::DesktopLaunch, line};
    if (line.empty()) return {StartRequest::OpenMostRecent, {}};
    const bool letterE = line.size() >= 2 && (line[1] == 'e' || line[1] == 'E');
    // An absolute path such as "/etc/plans.tvk" starts like the slash form, which therefore
    // counts only when nothing or a space follows the letter.
    const bool slashSwitch = line[0] == '/' && letterE && (line.size() == 2 || line[2] == ' ');
    if ((line[0] == '-' && letterE) || slashSwitch) {
        // What the desktop runs is "-e PATH"; any other text after the switch names nothing.
        const bool handsOverPath = line.size() > 3 && line[2] == ' ';
        return {StartRequest::ShellOpen, handsOverPath ? line.substr(3) : std::string()};
    }
    return {StartRequest::OpenPath, line};
}

std::string UsageText() {
    return "Usage: tarvik [FILE | -e [FILE] | --launch [FILE] | --version | --help]\n"
           "\n"
           "Without arguments Tarvik reopens the list that was opened or saved last,\n"
           "or starts a new list. FILE opens that list file (*.tvk).\n"
           "-e FILE hands FILE to the copy of Tarvik that is already running, or starts\n"
           "Tarvik and opens it; -e alone starts Tarvik without opening a list.\n"
           "--launch FILE does the same as -e FILE; --launch alone brings the running\n"
           "copy to the front, or starts Tarvik as without arguments. The desktop menu\n"
           "runs it.\n"
           "\n"
           "  --version  print the program's name, version and license\n"
           "  --help     print this text\n";
}

}  // namespace tarvik
