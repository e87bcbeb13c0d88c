// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The subcommands of tvk. Each lives in its own source file and registers itself with a static
// CliCommandRegistration, so adding one needs no edit elsewhere.
#include "tarvik/cli/arguments.h"

#include <string_view>
#include <vector>

enum ExitStatus : int {
    EXIT_STATUS_OK = 0,
    EXIT_STATUS_NO_MATCH = 1,   // tvk show: no item passes the search
    EXIT_STATUS_FAILURE = 2,    // bad input, unreadable or damaged file, refused request
};

struct CliCommand {
    std::string_view name;
    int helpOrder;              // place in tvk --help, lowest first
    std::string_view help;      // synopsis and description, lines indented by two blanks
    ArgumentSpec options;
    int (*run)(const Arguments& args);
};

// Commands in help order.
const std::vector<const CliCommand*>& CliCommands();
const CliCommand* FindCliCommand(std::string_view name);

struct CliCommandRegistration {
    explicit CliCommandRegistration(const CliCommand& command);
};
