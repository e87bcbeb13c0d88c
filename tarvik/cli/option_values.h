// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Option values that stand for what the user would type into the program's fields.
#include <optional>
#include <string>
#include <string_view>

#include "tarvik/model/packed_date.h"

// The option's UTF-8 text as the Windows-1252 bytes of a list; UsageError for a character that
// a list cannot hold.
std::string TextOption(std::string_view command, std::string_view option, const std::string& utf8);

// M/D/Y with any part empty, or ISO 8601's YYYY-MM-DD or YYYY-MM, read and checked as the date
// fields are; after a wrong part the fields' own message has been shown and the result is empty.
// UsageError for another shape.
std::optional<PackedDate> DateOption(std::string_view command, std::string_view option, const std::string& text);
