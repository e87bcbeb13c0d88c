// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk modify: one item's fields changed as the item form changes them.
#include <algorithm>

#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/cli/item_fields.h"

namespace {

constexpr std::string_view kHelp =
    "tvk modify FILE INDEX [--task TEXT] [--note TEXT] [--date DATE] [--priority P]\n"
    "  Changes the given fields of item INDEX (counted in the file's order from 1; tvk show\n"
    "  --numbered shows it), with the limits, checks and messages of tvk add; with the profile's\n"
    "  Auto Sort on, a changed sort field moves the item to its place. A refused change writes\n"
    "  nothing.\n";

int RunModify(const Arguments& args) {
    const auto given = ItemFieldOptions();
    // One of the field options is enough. The test runs before EditItemFields is called, so a
    // request without changes ends as a usage error.
    if (std::none_of(given.begin(), given.end(), [&](std::string_view option) { return args.Has(option); }))
        throw UsageError("tvk modify: nothing to change; give --task, --note, --date or --priority");
    return EditItemFields(args, [](EditSession& session, const Arguments& args) {
        // INDEX goes on as the text the user typed. A null item becomes false, which tells
        // EditItemFields that there is nothing to edit.
        return session.SelectItem(args.Positional(1)) != nullptr;
    });
}

// ItemFieldOptions gives both the accepted options and those RunModify looks for, so the two
// cannot drift apart. The registration must stay below this entry, which it takes at startup.
const CliCommand kModify{"modify", 45, kHelp, {{}, ItemFieldOptions(), "FILE INDEX", 2}, RunModify};
const CliCommandRegistration kRegistration(kModify);

}  // namespace
