// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Entry of a date through three text fields (month, day, year), without any toolkit: the checks
// that the fields' data exchange runs and the texts it shows. Widgets call these.
#include "tarvik/model/packed_date.h"

#include <string>
#include <string_view>

// Parses one field: blanks and tabs around a decimal number (an optional sign as strtoul takes
// it); fails on no digits, anything else left over, or a value above 65535.
bool ScanDateNumber(std::string_view text, int& value);

enum DateField { DATE_FIELD_MONTH = 0, DATE_FIELD_DAY = 1, DATE_FIELD_YEAR = 2 };

// The outcome of reading or checking a date entry. When messageId is not 0 the entry is refused:
// that message is shown and the focus goes to the field.
struct DateEntryResult {
    PackedDate date = DATE_UNSET;
    // True when all three fields parsed, so the exchange stored date even if a check then failed.
    bool stored = false;
    unsigned messageId = 0;
    DateField field = DATE_FIELD_MONTH;

    bool Accepted() const { return messageId == 0; }
};

// The save direction of the exchange followed by the checks, in the order the user meets them:
// each field in turn (empty = not set; a text that does not parse, or a value its part cannot
// hold as set, 255 or more for month and day, 65535 for the year, refuses that field); then the
// checks of CheckDateEntry. A field's text counts to its 63rd character, as the field holds no more.
DateEntryResult ReadDateEntry(std::string_view month, std::string_view day, std::string_view year);

// The checks of a date, in the order month, year, day: month 1-12, year 0-9999, day 1 to the
// month's length (31 when no month, February 28 when no year); any part may be unset.
DateEntryResult CheckDateEntry(PackedDate date);

// The text a field shows for a part: empty for -1, else its digits as an unsigned 16-bit number.
std::string DateFieldText(int value);
