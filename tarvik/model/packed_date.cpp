// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/packed_date.h"

#include "platform/core/clock.h"

PackedDate MakeDate(int month, int day, int year) {
    return (static_cast<uint32_t>(static_cast<uint16_t>(year)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(month)) << 8) | static_cast<uint8_t>(day);
}

int DateMonth(PackedDate date) { return static_cast<int8_t>(date >> 8); }
int DateDay(PackedDate date) { return static_cast<int8_t>(date); }
int16_t DateYear(PackedDate date) { return static_cast<int16_t>(date >> 16); }

bool IsLeapYear(unsigned year) {
    const uint16_t y = static_cast<uint16_t>(year);
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int month, unsigned year) {
    static constexpr int kCommon[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static constexpr int kLeap[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const unsigned m = static_cast<unsigned>(month);
    if (m == 0 || m > 12) return 0;
    return (IsLeapYear(year) ? kLeap : kCommon)[m - 1];
}

int DaysInMonthOf(PackedDate date) { return DaysInMonth(DateMonth(date), static_cast<uint16_t>(DateYear(date))); }

PackedDate DateFromTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return MakeDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

PackedDate Today() { return DateFromTime(platform::CurrentTime()); }

namespace {
// The decimal digits of a 16-bit value, padded on the left to the width, as "%2u" or "%04u" print it.
void AppendNumber(std::string& text, uint16_t value, size_t width, char pad) {
    char digits[5];
    size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (count < width) text.append(width - count, pad);
    while (count != 0) text += digits[--count];
}
}  // namespace

void FormatDate(PackedDate date, std::string& text) {
    // Parts print as 16-bit unsigned numbers, as the dates were first shown. Lists format a date
    // per row, so this avoids the printf machinery.
    const int month = DateMonth(date), day = DateDay(date);
    const int16_t year = DateYear(date);
    text.clear();
    if (month == -1)
        text += "  ";
    else
        AppendNumber(text, static_cast<uint16_t>(month), 2, ' ');
    text += '/';
    if (day == -1)
        text += "  ";
    else
        AppendNumber(text, static_cast<uint16_t>(day), 2, '0');
    text += '/';
    if (year != -1) AppendNumber(text, static_cast<uint16_t>(year), 4, '0');
}
