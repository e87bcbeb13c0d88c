// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/date_entry.h"

#include "tarvik/resources/tarvik_strings.h"

#include <cstdlib>
#include <string>

namespace {

// Turns the month, day and year texts into one packed date, or names the field to correct.
// ReadDateEntry parses the fields in that order, stops at the first that fails, then packs the
// parts and hands them to CheckDateEntry, which also takes a date directly. Both answer with a
// DateEntryResult.
constexpr size_t kFieldCharacters = 63;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One field in the save direction: -1 for empty text, else the parsed number below limit.
bool ReadField(std::string_view text, int limit, int& value) {
    text = text.substr(0, kFieldCharacters);
    if (text.empty()) {
        value = -1;
        return true;
    }
    // The limit is exclusive because 255 in a byte, or 65535 in the year, is the pattern for not
    // set. Month 200 passes here, reads back as -56 and is refused by CheckDateEntry.
    return ScanDateNumber(text, value) && value < limit;
}

DateEntryResult Refused(PackedDate date, unsigned messageId, DateField field) {
    return {date, false, messageId, field};
}

}  // namespace

bool ScanDateNumber(std::string_view text, int& value) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::string rest(text.substr(i));  // strtoul needs the terminating zero
    char* end = nullptr;
    const unsigned long number = std::strtoul(rest.c_str(), &end, 10);
    // strtoul returns 0 both for "0" and for no number, so a zero counts only when the text starts
    // with that digit. Blanks alone fail here, while an empty field never gets this far.
    if (number == 0 && (rest.empty() || rest[0] != '0')) return false;
    while (IsBlank(*end)) ++end;
    // The second test catches a zero byte inside the text, where parsing stops before the real
    // end.
    if (*end != '\0' || end != rest.c_str() + rest.size()) return false;
    if (number > 65535) return false;
    value = static_cast<int>(number);
    return true;
}

DateEntryResult ReadDateEntry(std::string_view month, std::string_view day, std::string_view year) {
    int m, d, y;
    if (!ReadField(month, 255, m)) return Refused(DATE_UNSET, IDS_ENTER_MONTH, DATE_FIELD_MONTH);
    if (!ReadField(day, 255, d)) return Refused(DATE_UNSET, IDS_ENTER_DAY, DATE_FIELD_DAY);
    if (!ReadField(year, 65535, y)) return Refused(DATE_UNSET, IDS_ENTER_YEAR, DATE_FIELD_YEAR);
    DateEntryResult result = CheckDateEntry(MakeDate(m, d, y));
    result.stored = true;
    return result;
}

DateEntryResult CheckDateEntry(PackedDate date) {
    if (date == DATE_UNSET) return {date, false, 0, DATE_FIELD_MONTH};
    const int month = DateMonth(date), day = DateDay(date);
    const unsigned year = static_cast<uint16_t>(DateYear(date));
    if (month != -1 && (month < 1 || month > 12)) return Refused(date, IDS_ENTER_MONTH, DATE_FIELD_MONTH);
    if (year > 9999 && year != 0xFFFF) return Refused(date, IDS_ENTER_YEAR, DATE_FIELD_YEAR);
    // DaysInMonth gives 0 for an unset month, which would refuse every day, hence 31. An unset
    // year reads as 65535, no leap year, so February 29 needs a year.
    const int lastDay = month == -1 ? 31 : DaysInMonthOf(date);
    if (day != -1 && (day < 1 || day > lastDay)) return Refused(date, IDS_ENTER_DAY, DATE_FIELD_DAY);
    return {date, false, 0, DATE_FIELD_MONTH};
}

std::string DateFieldText(int value) {
    return value == -1 ? std::string() : std::to_string(static_cast<uint16_t>(value));
}
