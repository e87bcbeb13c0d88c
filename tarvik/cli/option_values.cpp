// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/option_values.h"

#include "platform/core/cp1252.h"
#include "platform/core/message_box.h"
#include "tarvik/cli/arguments.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/model/date_entry.h"

namespace {
// Returns the error instead of throwing it, so that each call site shows its own throw. A message
// reads like: tvk modify: --date takes a date.
UsageError Wrong(std::string_view command, std::string_view option, std::string_view what) {
    return UsageError("tvk " + std::string(command) + ": --" + std::string(option) + " " + std::string(what));
}
}  // namespace

std::string TextOption(std::string_view command, std::string_view option, const std::string& utf8) {
    auto bytes = platform::Utf8ToCp1252(utf8);
    if (!bytes) throw Wrong(command, option, "holds a character that a list cannot hold");
    return *bytes;
}

namespace {

// The parts are views into the option's text and are valid only as long as that text is. An empty
// part means that it was not given.
struct DateParts {
    std::string_view month, day, year;
};

bool AllDigits(std::string_view text, size_t count) {
    return text.size() == count && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// ISO 8601's calendar date, YYYY-MM-DD, or a month, YYYY-MM.
std::optional<DateParts> IsoDateParts(std::string_view text) {
    // The length test comes first, because the later ones read fixed positions up to the seventh
    // character.
    if (text.size() < 7 || !AllDigits(text.substr(0, 4), 4) || text[4] != '-' || !AllDigits(text.substr(5, 2), 2))
        return std::nullopt;
    // "1994-05" gives month "05", an empty day and year "1994".
    if (text.size() == 7) return DateParts{text.substr(5, 2), {}, text.substr(0, 4)};
    if (text.size() != 10 || text[7] != '-' || !AllDigits(text.substr(8, 2), 2)) return std::nullopt;
    return DateParts{text.substr(5, 2), text.substr(8, 2), text.substr(0, 4)};
}

// Needs exactly two slashes: "5/7/94" gives "5", "7" and "94", "//" gives three empty parts, and
// "5/94" is refused. What stands between the slashes is not checked here but by ReadDateEntry.
std::optional<DateParts> SlashDateParts(std::string_view text) {
    const size_t first = text.find('/');
    // Without a first slash the search stops here, since npos + 1 would wrap to 0 and start again
    // at the beginning.
    const size_t second = first == std::string::npos ? first : text.find('/', first + 1);
    if (second == std::string::npos || text.find('/', second + 1) != std::string::npos) return std::nullopt;
    return DateParts{text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
}

}  // namespace

// The two shapes cannot be confused, as the ISO form admits no slash. A text of neither shape
// throws, while a wrong value in a known shape shows a message and returns nothing, so the caller
// must stop on an empty result.
std::optional<PackedDate> DateOption(std::string_view command, std::string_view option, const std::string& text) {
    auto parts = IsoDateParts(text);
    if (!parts) parts = SlashDateParts(text);
    if (!parts)
        throw Wrong(command, option, "takes a date as M/D/Y, any part of it may be empty, or as YYYY-MM-DD");
    const DateEntryResult entry = ReadDateEntry(parts->month, parts->day, parts->year);
    if (!entry.Accepted()) {
        // Set just before the message, so that it names the option and the text typed instead of
        // an earlier subject such as the file.
        SetFailureSubject("--" + std::string(option) + " " + text);
        platform::ShowMessage(entry.messageId);
        return std::nullopt;
    }
    return entry.date;
}
