// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk complete: Item Completed on one item, which toggles its mark.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/resources/command_ids.h"

namespace {

constexpr std::string_view kHelp =
    "tvk complete FILE INDEX\n"
    "  Toggles the completed mark of item INDEX, as Item Completed does. INDEX counts the items\n"
    "  in the file's order from 1.\n";

int RunComplete(const Arguments& args) {
    return EditWithCommand(args, ID_EDIT_ITEM_COMPLETED, "the list has no item", true);
}

const CliCommand kComplete{"complete", 50, kHelp, {{}, {}, "FILE INDEX", 2}, RunComplete};
const CliCommandRegistration kRegistration(kComplete);

}  // namespace
