// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk add: a new item, as Add Item makes it, with the fields the item form would take.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/cli/item_fields.h"
#include "tarvik/resources/command_ids.h"

namespace {

constexpr std::string_view kHelp =
    "tvk add FILE [--task TEXT] [--note TEXT] [--date DATE] [--priority P]\n"
    "  Adds an item as Add Item does: dated today and Important unless told otherwise, placed\n"
    "  where the profile's Auto Sort and sort key put it, refused when the list already shows\n"
    "  1000 items. The item form's limits hold: a task of at most 50 characters, a note of at\n"
    "  most 500 (a line break counts two); the date is checked as the date fields check it.\n"
    "  DATE is M/D/Y, any part of it may be empty (5//1994), or ISO 8601: 1994-05-12, 1994-05.\n"
    "  P is urgent, important, optional or none.\n";

int RunAdd(const Arguments& args) {
    return EditItemFields(args, [](EditSession& session, const Arguments&) { return session.Run(ID_EDIT_ADD_ITEM, ""); });
}

const CliCommand kAdd{"add", 40, kHelp, {{}, ItemFieldOptions(), "FILE", 1}, RunAdd};
const CliCommandRegistration kRegistration(kAdd);

}  // namespace
