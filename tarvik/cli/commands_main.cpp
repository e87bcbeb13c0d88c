// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk's commands, loaded by the program when it needs them.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/stderr_message_boxes.h"
#include "tarvik/model/list_versions.h"
#include "tarvik/model/report_exception.h"
#include "tarvik/resources/tarvik_strings.h"
#include "tarvik/resources/version_info.h"
#include "platform/core/control_escapes.h"
#include "platform/core/project_version.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Turns a command line into one command's run and its exit status. RunTvkCommand sets up strings,
// message boxes and exchange notices first, so that later failures can be told, then answers help
// and version itself or looks the first word up among the registered commands. The command gets
// the remaining words, checked against its own option spec. Usage errors and other standard
// exceptions end here as exit status 2.
void PrintHelp() {
    std::string text =
        "Usage: tvk COMMAND [OPTIONS] ARGUMENTS | --help | --version\n"
        "Shows, exports, imports and edits Tarvik list files (.tvk). show, print, add, complete,\n"
        "delete, modify and purge also take an iCalendar file (.ics) or a vdir folder as FILE\n"
        "and change only what they have to, in place, keeping what other programs stored.\n"
        "Options may stand before, between or after the arguments; \"--\" ends them. Output and\n"
        "messages are UTF-8.\n"
        "A FILE, IN or OUT of \"-\" is standard input or output, and a FILE that is a pipe is read\n"
        "to its end. An OUT that is the command's own input is refused. A failure is told in one\n"
        "line on standard error: \"tvk: FILE: message\", FILE being the file or the option at\n"
        "fault; control characters in it appear as \\xHH.\n";
    for (const CliCommand* command : CliCommands()) {
        text += "\n";
        text += command->help;
    }
    text +=
        "\nExit status: 0 success; 1 tvk show found no item that passes the search, or tvk versions\n"
        "no version; 2 a file that cannot be read or is damaged, wrong input, or a refused request\n"
        "(nothing is written then).\n";
    std::fputs(text.c_str(), stdout);
}

int Usage(const std::string& problem) {
    // The problem may quote words from the command line, so control characters are escaped before
    // they reach the terminal.
    std::fprintf(stderr, "%s (see tvk --help)\n", platform::EscapeControls(problem).c_str());
    return EXIT_STATUS_FAILURE;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int RunTvkCommand(int argc, char** argv) {
    RegisterTarvikStrings();
    StderrMessageBoxes messageBoxes;
    TellExchangeNoticesAsFailureLines();

    // Skips the program name: tvk show a.tvk gives the words show and a.tvk. argc must be at least
    // 1, or the range would run backwards.
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) return Usage("tvk: no command given");
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        PrintHelp();
        return EXIT_STATUS_OK;
    }
    if (words[0] == "--version") {
        std::printf("tvk (%s)\n%s\n", tarvik::VersionBanner().c_str(), PROJECT_LICENSE_LINE);
        return EXIT_STATUS_OK;
    }
    const CliCommand* command = FindCliCommand(words[0]);
    if (!command) return Usage("tvk: unknown command " + words[0]);
    // Registered before the run, because a save happens inside it; a version that cannot be kept
    // leads to a warning here, not to a failure status.
    StartKeepingVersions("tvk " + std::string(command->name), [](const std::string&, const std::string& reason) {
        TellWarning("its earlier version could not be kept (" + reason + "); the list was written");
    });
    try {
        const Arguments args(command->name, command->options, {words.begin() + 1, words.end()});
        const int status = command->run(args);
        // Reached only when the command returns, whatever its status; an exception skips it.
        ThinKeptVersions();
        return status;
    } catch (const UsageError& e) {
        // Must stand before the handler below, since UsageError is itself a std::exception.
        return Usage(e.what());
    } catch (const std::exception& e) {  // out of memory, say: the program's report of it
        ReportException(e);
        return EXIT_STATUS_FAILURE;
    }
}
