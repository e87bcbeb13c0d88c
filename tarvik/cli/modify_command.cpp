// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk modify: one item's fields changed as the item form changes them.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/cli/item_fields.h"
#include "tarvik/resources/command_strings.h"

namespace {

constexpr std::string_view kHelp =
    "tvk modify FILE INDEX [--task TEXT] [--note TEXT] [--date DATE] [--priority P]\n"
    "  Changes the given fields of item INDEX (counted in the file's order from 1; tvk show\n"
    "  --numbered shows it), with the limits, checks and messages of tvk add; with the profile's\n"
    "  Auto Sort on, a changed sort field moves the item to its place. A refused change writes\n"
    "  nothing.\n";

int RunModify(const Arguments& args) {
    tarvik::RegisterCommandStrings();
    const auto fields = ReadItemFields(args);
    if (!fields) return EXIT_STATUS_FAILURE;
    if (!fields->Any()) throw UsageError("tvk modify: nothing to change; give --task, --note, --date or --priority");
    EditSession session(args);
    const std::string& path = args.Positional(0);
    if (!session.Open(path) || !session.SelectItem(args.Positional(1))) return EXIT_STATUS_FAILURE;
    StoreItemFields(session.Document(), *fields);
    session.Document().SetModifiedFlag();
    return session.Save(path);
}

const CliCommand kModify{"modify", 45, kHelp, {{}, ItemFieldOptions(), "FILE INDEX", 2}, RunModify};
const CliCommandRegistration kRegistration(kModify);

}  // namespace
