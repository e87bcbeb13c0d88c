// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/string_table.h"

#include <unordered_map>

namespace platform {
namespace {
// Holds the process-wide map that RegisterStrings fills and the lookups read. It is built on first
// use, so registering during static initialisation works too.
std::unordered_map<unsigned, std::string>& Table() {
    static std::unordered_map<unsigned, std::string> table;
    return table;
}
}  // namespace

void RegisterStrings(std::span<const StringResource> table) {
    // Assigning through the index replaces an earlier text, and the characters are copied into the
    // map.
    for (const auto& entry : table) Table()[entry.id] = entry.text;
}

std::string LoadString(unsigned id) {
    auto it = Table().find(id);
    return it == Table().end() ? std::string() : it->second;
}

bool HasString(unsigned id) { return Table().count(id) != 0; }

std::string FormatMessage(std::string_view pattern, std::string_view arg1, std::string_view arg2) {
    std::string out;
    out.reserve(pattern.size() + arg1.size() + arg2.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Inserted arguments are not scanned again, so a "%2" inside arg1 stays. A "%" at the very
        // end is copied as it is.
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? arg1 : arg2;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string FormatString(unsigned id, std::string_view arg1, std::string_view arg2) {
    return FormatMessage(LoadString(id), arg1, arg2);
}

}  // namespace platform
