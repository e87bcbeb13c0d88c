// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk remind: the program's reminders of what is due today, for when the program is not running.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/desktop_notifier.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/exchange/calendar_store.h"
#include "tarvik/model/app_profile.h"
#include "tarvik/model/reminder_memory.h"

#include "platform/core/file_io.h"
#include "platform/core/recent_file_list.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// Goes through the lists named on the command line, or the program's recent lists when none is
// named, and for each with due items prints lines or sends a desktop notification. Each list is
// read into a document of its own, so one that cannot be read spoils the exit status but does not
// stop the rest. Notifications go by the reminder memory, which is asked before a list is read and
// written after its notification went out; --print leaves that memory alone.
constexpr std::string_view kHelp =
    "tvk remind [--print | --wait] [FILE...]\n"
    "  For each list with open items due today (dated today, a month and day without a year that\n"
    "  fall on today, or overdue), the program's desktop notification: the list, how many are due\n"
    "  and the first tasks. Without FILE, the lists of the program's recent-file list. A list\n"
    "  reminds once a day, here or in the program; \"Reminders=0\" under [Settings] in TARVIK.INI\n"
    "  turns the notifications off. With no notification service, nothing is shown.\n"
    "  --print             write each reminder as lines instead: the summary, then every due task\n"
    "                      indented; always, and nothing is remembered\n"
    "  --wait              stay until the notifications are closed; a click on one shows the list\n"
    "                      in Tarvik with its first due item current\n";

constexpr size_t kMostFiles = 4096;
constexpr size_t kRecentFileCount = 4;

std::vector<std::string> RecentLists() {
    platform::RecentFileList recent("Recent File List", kRecentFileCount);
    recent.ReadList(TarvikProfilePath());
    return recent.Paths();
}

std::string ListName(const std::string& path) {
    return path == "-" ? DisplayName(path) : CalendarStore::DisplayNameOf(path);
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

int RunRemind(const Arguments& args) {
    const bool print = args.Has("print");
    if (print && args.Has("wait")) throw UsageError("tvk remind: --print and --wait exclude one another");
    // With reminders turned off the command succeeds without reading any list; --print does not
    // ask the setting.
    if (!print && !RemindersOn()) return EXIT_STATUS_OK;
    std::vector<std::string> paths;
    for (size_t i = 0; i < args.PositionalCount(); ++i) paths.push_back(args.Positional(i));
    const bool named = !paths.empty();
    if (!named) paths = RecentLists();

    // Made at the first list that has something to notify, so a run with nothing due never sets
    // one up.
    std::optional<DesktopNotifier> notifier;
    int status = EXIT_STATUS_OK;
    // Taken once, so a run that passes midnight judges all lists by the same day.
    const PackedDate today = Today();
    for (const std::string& path : paths) {
        // A recent list that has gone since is no failure of this command.
        if (!named && !Exists(path)) continue;
        // "-" is no file path to remember a list by, so it is neither looked up nor recorded.
        const bool remembered = path != "-";
        const std::string listPath = remembered ? platform::AbsolutePath(path) : path;
        if (!print && remembered && RemindedToday(listPath, today)) continue;
        CTarvikDoc doc;
        if (!ReadListFile(path, doc)) {
            // Stays a failure even when later lists succeed.
            status = EXIT_STATUS_FAILURE;
            continue;
        }
        const DueItems due = FindDueItems(doc.m_allItems, today);
        if (due.items.empty()) continue;
        if (print) {
            const std::string lines = ReminderLines(ListName(path), due);
            std::fwrite(lines.data(), 1, lines.size(), stdout);
            continue;
        }
        if (!notifier) notifier.emplace(args.Has("wait"));
        // Recorded only after Notify returns true, so a list whose notification failed is tried
        // again on the next run.
        if (notifier->Notify(ReminderFor(ListName(path), due), listPath) && remembered)
            RecordReminder(TvkReminderMemoryPath(), listPath, today);
    }
    // Written before the wait below, which would otherwise hold back word of unreadable lists
    // until the notifications are closed.
    FlushFailureLine();
    if (notifier && args.Has("wait")) notifier->WaitForAnswers();
    return std::fflush(stdout) == 0 ? status : EXIT_STATUS_FAILURE;
}

const CliCommand kRemind{"remind", 12, kHelp, {{"print", "wait"}, {}, "[FILE...]", kMostFiles, kMostFiles}, RunRemind};
const CliCommandRegistration kRegistration(kRemind);

}  // namespace
