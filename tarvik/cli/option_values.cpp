// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/option_values.h"

#include "platform/core/cp1252.h"
#include "platform/core/message_box.h"
#include "tarvik/cli/arguments.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/model/date_entry.h"

namespace {
UsageError Wrong(std::string_view command, std::string_view option, std::string_view what) {
    return UsageError("tvk " + std::string(command) + ": --" + std::string(option) + " " + std::string(what));
}
}  // namespace

std::string TextOption(std::string_view command, std::string_view option, const std::string& utf8) {
    auto bytes = platform::Utf8ToCp1252(utf8);
    if (!bytes) throw Wrong(command, option, "holds a character that a list cannot hold");
    return *bytes;
}

std::optional<PackedDate> DateOption(std::string_view command, std::string_view option, const std::string& text) {
    const size_t first = text.find('/');
    const size_t second = first == std::string::npos ? first : text.find('/', first + 1);
    if (second == std::string::npos || text.find('/', second + 1) != std::string::npos)
        throw Wrong(command, option, "takes a date as M/D/Y, any part of it may be empty");
    const DateEntryResult entry = ReadDateEntry(std::string_view(text).substr(0, first),
                                                std::string_view(text).substr(first + 1, second - first - 1),
                                                std::string_view(text).substr(second + 1));
    if (!entry.Accepted()) {
        SetFailureSubject("--" + std::string(option) + " " + text);
        platform::ShowMessage(entry.messageId);
        return std::nullopt;
    }
    return entry.date;
}
