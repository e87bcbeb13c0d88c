// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/packed_date.h"

#include "platform/core/clock.h"

#include <gtest/gtest.h>

TEST(PackedDate, MakeDateKeepsLowBitsOfEachPartWithoutChecks) {
    // The year fills the upper 16 bits, then come a byte for the month and one for the day: 1994
    // is 0x07CA, followed by 05 and 07.
    EXPECT_EQ(MakeDate(5, 7, 1994), 0x07CA0507u);
    EXPECT_EQ(MakeDate(13, 32, 1994), 0x07CA0D20u);
    // 257 is 0x101, and its low byte is 1.
    EXPECT_EQ(DateMonth(MakeDate(257, 1, 1994)), 1);
    // A part of -1 sets all the bits of its field, so three of them together give the unset date.
    EXPECT_EQ(MakeDate(-1, -1, -1), DATE_UNSET);
    EXPECT_EQ(MakeDate(1, 1, -1), 0xFFFF0101u);
}

TEST(PackedDate, PartsReadBackWithMinusOneWhenNotSet) {
    EXPECT_EQ(DateMonth(DATE_UNSET), -1);
    EXPECT_EQ(DateDay(DATE_UNSET), -1);
    EXPECT_EQ(DateYear(DATE_UNSET), -1);
    const PackedDate d = MakeDate(12, -1, 0);
    EXPECT_EQ(DateMonth(d), 12);
    EXPECT_EQ(DateDay(d), -1);
    EXPECT_EQ(DateYear(d), 0);
    EXPECT_EQ(DateYear(MakeDate(1, 1, 9999)), 9999);
}

TEST(PackedDate, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(IsLeapYear(1996));
    EXPECT_TRUE(IsLeapYear(2000));
    // Year 0 divides by 400, so it is a leap year like 2000.
    EXPECT_TRUE(IsLeapYear(0));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(65535));
    EXPECT_FALSE(IsLeapYear(static_cast<unsigned>(-1)));  // a year read as -1 is 0xFFFF
    struct Case { int month; unsigned year; int days; };
    // A month outside 1 to 12 has no days, so a caller that compares a day with the result refuses
    // the date.
    const Case cases[] = {{2, 65535, 28}, {2, 2000, 29}, {2, 1900, 28}, {2, 1996, 29}, {1, 1994, 31},
                          {4, 1994, 30}, {12, 1994, 31}, {0, 1994, 0}, {-1, 1994, 0}, {13, 1994, 0}};
    for (const auto& c : cases) EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
    // The unset year is 0xFFFF, or 65535, which isn't a leap year, hence 28.
    EXPECT_EQ(DaysInMonthOf(MakeDate(2, 1, -1)), 28);
    EXPECT_EQ(DaysInMonthOf(MakeDate(2, 1, 1996)), 29);
    EXPECT_EQ(DaysInMonthOf(MakeDate(-1, 1, 1996)), 0);
}

// Dates compare as plain integers because the year is in the highest bits and the day in the
// lowest. An unset day is 0xFF, above 31 but still below the next month: 0x07CA05FF comes before
// 0x07CA0601.
TEST(PackedDate, IntegerOrderPutsUnsetPartsLast) {
    EXPECT_LT(MakeDate(12, 31, 1993), MakeDate(1, 1, 1994));
    EXPECT_GT(MakeDate(1, 1, -1), MakeDate(12, 31, 9999));
    EXPECT_GT(MakeDate(5, -1, 1994), MakeDate(5, 31, 1994));
    EXPECT_LT(MakeDate(5, -1, 1994), MakeDate(6, 1, 1994));
}

// The month is padded with a blank, the day and year with zeros. An unset month or day leaves two
// blanks, an unset year nothing. In the last row, month byte 200 is -56 as a signed value and
// prints as 65536 - 56 = 65480.
TEST(PackedDate, FormatDateHasFixedWidths) {
    struct Case { PackedDate date; const char* text; };
    const Case cases[] = {
        {MakeDate(5, 7, 1994), " 5/07/1994"},
        {MakeDate(12, 25, -1), "12/25/"},
        {MakeDate(-1, 3, 1995), "  /03/1995"},
        {DATE_UNSET, "  /  /"},
        {MakeDate(1, 1, 0), " 1/01/0000"},
        {MakeDate(5, -1, 1994), " 5/  /1994"},
        {MakeDate(200, 0, 65534), "65480/00/65534"},  // a damaged date: the month byte read as signed
    };
    // Starts with text in it to show that FormatDate replaces the string and doesn't append to it.
    std::string text = "previous";
    for (const auto& c : cases) {
        FormatDate(c.date, text);
        EXPECT_EQ(text, c.text);
    }
}

TEST(PackedDate, DateFromTimeUsesTheLocalCalendarDay) {
    // The tests run in New York: 03:30 UTC on 8 May 1994 is still 7 May there.
    EXPECT_EQ(DateFromTime(768367800), MakeDate(5, 7, 1994));
    // Today() takes its time from this clock, though the variable isn't passed to it, so the clock
    // has to be alive during the call.
    platform::FixedClock clock(platform::FixedClock::LocalNoon(1996, 2, 29));
    EXPECT_EQ(Today(), MakeDate(2, 29, 1996));
}
