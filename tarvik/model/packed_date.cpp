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
char* PutNumber(char* out, uint16_t value, int width, char pad) {
    char digits[5];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = count; i < width; ++i) *out++ = pad;
    while (count != 0) *out++ = digits[--count];
    return out;
}
}  // namespace

char* PutDate(PackedDate date, char* out) {
    // Parts print as 16-bit unsigned numbers, as the dates were first shown. Lists format a date
    // per row, so this avoids the printf machinery.
    const int month = DateMonth(date), day = DateDay(date);
    const int16_t year = DateYear(date);
    if (month == -1) {
        *out++ = ' ';
        *out++ = ' ';
    } else {
        out = PutNumber(out, static_cast<uint16_t>(month), 2, ' ');
    }
    *out++ = '/';
    if (day == -1) {
        *out++ = ' ';
        *out++ = ' ';
    } else {
        out = PutNumber(out, static_cast<uint16_t>(day), 2, '0');
    }
    *out++ = '/';
    if (year != -1) out = PutNumber(out, static_cast<uint16_t>(year), 4, '0');
    return out;
}

void FormatDate(PackedDate date, std::string& text) {
    char buffer[kMaxDateText];
    text.assign(buffer, PutDate(date, buffer));
}
