// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk delete: Delete Item on one item, with the program's question when ConfirmDelete is on.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/resources/command_ids.h"

namespace {

constexpr std::string_view kHelp =
    "tvk delete [--yes] FILE INDEX\n"
    "  Deletes item INDEX (counted in the file's order from 1), as Delete Item does; a list keeps\n"
    "  its last item. When the profile's ConfirmDelete is on, the program's question is asked on\n"
    "  a terminal; without one, --yes answers it, and without --yes nothing is deleted.\n";

int RunDelete(const Arguments& args) {
    return EditWithCommand(args, ID_EDIT_DELETE_ITEM, "a list keeps its last item", true);
}

const CliCommand kDelete{"delete", 60, kHelp, {{"yes"}, {}, "FILE INDEX", 2}, RunDelete};
const CliCommandRegistration kRegistration(kDelete);

}  // namespace
