// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk versions: the earlier versions kept of a list, numbered, newest first.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/model/version_changes.h"
#include "tarvik/model/version_store.h"

#include "platform/core/message_box.h"

#include <cstdio>

namespace {

// Lists the kept versions of a file, each with what changed between it and the list as it is now.
// The present list is read once, before the loop, and each version is then read and compared in
// turn. Neither an unreadable list nor a damaged version fails the command; the rows concerned say
// so in place of the changes.
constexpr std::string_view kHelp =
    "tvk versions FILE\n"
    "  The earlier versions of FILE, newest first, one line each: its number N (for restore and\n"
    "  show --version), when it was replaced, by what (Tarvik, tvk and its command, or another\n"
    "  program whose change Tarvik took in), its items, and what the list holds now against it.\n"
    "  Every list that Tarvik or tvk replaces is kept first, in $XDG_STATE_HOME/tarvik/versions\n"
    "  (else ~/.local/state/tarvik/versions), never beside the list: every version of the last\n"
    "  hour, then one an hour for a day, one a day for a month and one a week after that, within\n"
    "  256 MiB for all lists together; the newest version of each list always stays.\n";

// The list as it is now, or nothing when it cannot be read; its own message is not shown.
std::optional<OwnedItemList> ItemsNow(const std::string& path) {
    // Stands before the read, so that it is in place when ReadListFile has a message to show.
    platform::ScriptedMessageBoxes quiet;
    CTarvikDoc doc;
    if (!ReadListFile(path, doc)) return std::nullopt;
    return std::move(doc.m_allItems);
}

int RunVersions(const Arguments& args) {
    const std::string& path = args.Positional(0);
    const std::vector<ListVersion> versions = VersionStore().Versions(path);
    if (versions.empty()) {
        SetFailureSubject(path);
        TellFailure("no earlier version of this list is kept");
        return EXIT_STATUS_NO_MATCH;
    }
    const std::optional<OwnedItemList> now = ItemsNow(path);
    const int width = static_cast<int>(std::to_string(versions.size()).size());
    for (size_t i = 0; i < versions.size(); ++i) {
        const ListVersion& v = versions[i];
        // Stays when the present list could not be read, which marks all rows, or when this
        // version throws below, which marks its row alone.
        std::string changes = "unreadable";
        if (now) {
            try {
                changes = DescribeChanges(ChangesBetween(ReadListItems(VersionStore::Read(v)), *now));
            } catch (...) {  // a damaged version is listed all the same
            }
        }
        // i + 1 is the N that ChosenVersion takes back to versions[N - 1]. With 12 versions the
        // width is 2, so the third is " 3", and "item " has a blank to keep the next column in
        // line.
        std::printf("%*zu  %s  %-16s %5d %s  %s\n", width, i + 1, VersionTimeText(v.time).c_str(), v.by.c_str(), v.itemCount,
                    v.itemCount == 1 ? "item " : "items", changes.c_str());
    }
    return std::fflush(stdout) == 0 ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

const CliCommand kVersions{"versions", 80, kHelp, {{}, {}, "FILE", 1}, RunVersions};
const CliCommandRegistration kRegistration(kVersions);

}  // namespace
