// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// --format of the commands that read or write other formats.
#include "tarvik/cli/arguments.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The format named, one of the allowed ones; nothing when none is given and none is required.
// UsageError otherwise.
std::optional<std::string> RequestedFormat(const Arguments& args, std::initializer_list<std::string_view> allowed,
                                           bool required);
