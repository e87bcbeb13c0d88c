// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/cli_command.h"

#include <algorithm>

namespace {
// Keeps the subcommands in help order for listing and lookup by name. Registrations run while
// static objects of separate source files are constructed, in no fixed order between files, so the
// list is a local static, made on first use.
std::vector<const CliCommand*>& Registry() {
    static std::vector<const CliCommand*> commands;
    return commands;
}
}  // namespace

const std::vector<const CliCommand*>& CliCommands() { return Registry(); }

const CliCommand* FindCliCommand(std::string_view name) {
    for (const CliCommand* command : Registry())
        if (command->name == name) return command;
    return nullptr;
}

CliCommandRegistration::CliCommandRegistration(const CliCommand& command) {
    auto& commands = Registry();
    auto place = std::upper_bound(commands.begin(), commands.end(), command.helpOrder,
                                  [](int order, const CliCommand* c) { return order < c->helpOrder; });
    // Only the address is kept, so the command must outlive the list.
    commands.insert(place, &command);
}
