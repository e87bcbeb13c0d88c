// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk purge: Delete All Completed Items, which always asks first.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/resources/command_ids.h"

namespace {

constexpr std::string_view kHelp =
    "tvk purge [--yes] FILE\n"
    "  Deletes every completed item, as Delete All Completed Items does; a list left empty gets\n"
    "  one fresh item. The program's question is asked on a terminal; without one, --yes\n"
    "  answers it, and without --yes nothing is deleted.\n";

int RunPurge(const Arguments& args) {
    return EditWithCommand(args, ID_EDIT_DELETE_COMPLETED, "no item is marked completed", false);
}

const CliCommand kPurge{"purge", 70, kHelp, {{"yes"}, {}, "FILE", 1}, RunPurge};
const CliCommandRegistration kRegistration(kPurge);

}  // namespace
