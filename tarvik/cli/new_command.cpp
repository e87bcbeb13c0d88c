// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk new: a new list as File New makes it, saved to a file that does not exist yet.
#include <filesystem>

#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/exchange/calendar_store.h"

namespace {

constexpr std::string_view kHelp =
    "tvk new FILE\n"
    "  Writes a new list holding one item dated today with priority Important, as File New and\n"
    "  Save make it. An existing FILE is left alone, and FILE.ics is refused: a new list is a\n"
    "  list file.\n";

int RunNew(const Arguments& args) {
    const std::string& path = args.Positional(0);
    SetFailureSubject(path);
    EditSession session(args);
    if (!session.Lock(path)) return EXIT_STATUS_FAILURE;
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found) {
        TellFailure("already exists");
        return EXIT_STATUS_FAILURE;
    }
    // FILE.ics is an iCalendar file everywhere else; a list file under that name would not open.
    if (CalendarStore::FormOf(path)) {
        TellFailure("a new list is a list file (.tvk); tvk export --format ics writes one as iCalendar");
        return EXIT_STATUS_FAILURE;
    }
    if (!session.New(path)) return EXIT_STATUS_FAILURE;
    return session.Save(path);
}

const CliCommand kNew{"new", 35, kHelp, {{}, {}, "FILE", 1}, RunNew};
const CliCommandRegistration kRegistration(kNew);

}  // namespace
