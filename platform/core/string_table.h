// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Numbered texts (Windows-1252 bytes) that a program shows, registered once at start-up.
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct StringResource {
    unsigned id;
    const char* text;
};

// Adds a table; a later table wins for a number given twice.
void RegisterStrings(std::span<const StringResource> table);

// The text of a number, or an empty text when the number has none.
std::string LoadString(unsigned id);
bool HasString(unsigned id);

// Replaces "%1" and "%2" in a pattern; any other "%" sequence stays as it is.
std::string FormatMessage(std::string_view pattern, std::string_view arg1, std::string_view arg2 = {});
std::string FormatString(unsigned id, std::string_view arg1, std::string_view arg2 = {});

}  // namespace platform
