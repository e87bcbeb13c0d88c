// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/date_entry.h"

#include <gtest/gtest.h>

// Digits are read as decimal, so "012" is 12 and not octal, and the largest value is 65535, which
// fits 16 bits. Unlike plain strtoul, a minus sign is refused, and so is "+0" although "0" is
// accepted.
TEST(DateEntry, ScanDateNumberFollowsStrtoulWithBlanksAroundIt) {
    struct Case { const char* text; bool ok; int value; };
    const Case cases[] = {
        {" 12 ", true, 12}, {"\t12\t", true, 12}, {"012", true, 12}, {"+12", true, 12}, {"0", true, 0},
        {"0000", true, 0},  {"65535", true, 65535}, {"1 2", false, 0}, {"12a", false, 0}, {"0x1", false, 0},
        {"-1", false, 0},   {"65536", false, 0},    {"abc", false, 0}, {"", false, 0},    {"   ", false, 0},
        {"+0", false, 0},   {"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        // A marker no row expects: a refused text must leave the caller's value as it was.
        int value = -7;
        EXPECT_EQ(ScanDateNumber(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -7) << '"' << c.text << '"';
    }
    int value = -7;
    // The length of 3 takes in the null character, which then counts as a stray character after
    // the digits and not as the end of the text.
    EXPECT_FALSE(ScanDateNumber(std::string_view("12\0", 3), value));
}

TEST(DateEntry, ReadsFieldsAndChecksInTheUsersOrder) {
    struct Case { const char* month; const char* day; const char* year; unsigned message; DateField field; };
    // The checks run month, year, day, and the first failure decides the message and the field. An
    // empty field is allowed, but February 29 without a year is refused because an unset year
    // isn't a leap year. Month 257 must be caught before packing, which would keep its low byte
    // and turn it into January.
    const Case cases[] = {
        {"", "", "", 0, DATE_FIELD_MONTH},
        {"2", "29", "1996", 0, DATE_FIELD_MONTH},
        {"", "31", "1994", 0, DATE_FIELD_MONTH},
        {"12", "31", "", 0, DATE_FIELD_MONTH},
        {"1", "1", "0", 0, DATE_FIELD_MONTH},
        {"1", "1", "0000", 0, DATE_FIELD_MONTH},
        {"1", "1", "9999", 0, DATE_FIELD_MONTH},
        {"2", "29", "", 5, DATE_FIELD_DAY},
        {"2", "29", "1995", 5, DATE_FIELD_DAY},
        {"4", "31", "1994", 5, DATE_FIELD_DAY},
        {"5", "0", "1994", 5, DATE_FIELD_DAY},
        {"", "32", "", 5, DATE_FIELD_DAY},
        {"13", "1", "1994", 4, DATE_FIELD_MONTH},
        {"0", "1", "1994", 4, DATE_FIELD_MONTH},
        {"255", "1", "1994", 4, DATE_FIELD_MONTH},
        {"257", "1", "1994", 4, DATE_FIELD_MONTH},
        {"200", "1", "1994", 4, DATE_FIELD_MONTH},
        {"abc", "x", "y", 4, DATE_FIELD_MONTH},
        {"5", "3x", "1994", 5, DATE_FIELD_DAY},
        {"5", "255", "1994", 5, DATE_FIELD_DAY},
        {"5", "200", "1994", 5, DATE_FIELD_DAY},
        {"5", "7", "10000", 6, DATE_FIELD_YEAR},
        {"5", "7", "65535", 6, DATE_FIELD_YEAR},
        {"5", "7", "65536", 6, DATE_FIELD_YEAR},
        {"2", "30", "12345", 6, DATE_FIELD_YEAR},  // the year is checked before the day
        {"13", "40", "12345", 4, DATE_FIELD_MONTH},
    };
    for (const auto& c : cases) {
        const DateEntryResult r = ReadDateEntry(c.month, c.day, c.year);
        EXPECT_EQ(r.messageId, c.message) << c.month << "/" << c.day << "/" << c.year;
        // An accepted entry has no field to return to, so the month in those rows is just a filler
        // and isn't compared.
        if (c.message) {
            EXPECT_EQ(r.field, c.field) << c.month << "/" << c.day << "/" << c.year;
        }
    }
}

TEST(DateEntry, ResultCarriesTheDateWhenTheFieldsParsed) {
    EXPECT_EQ(ReadDateEntry("", "", "").date, DATE_UNSET);
    const DateEntryResult good = ReadDateEntry(" 5", "07", "1994 ");
    EXPECT_TRUE(good.Accepted());
    EXPECT_TRUE(good.stored);
    EXPECT_EQ(good.date, MakeDate(5, 7, 1994));
    // Empty fields become -1 parts, so a month alone is a valid, partly set date.
    EXPECT_EQ(ReadDateEntry("5", "", "").date, MakeDate(5, -1, -1));

    // Two kinds of refusal differ here: February 30 parses, so its date is stored although the
    // check fails, while a field that isn't a number stores nothing.
    const DateEntryResult checked = ReadDateEntry("2", "30", "1996");  // parsed, then refused
    EXPECT_TRUE(checked.stored);
    EXPECT_EQ(checked.date, MakeDate(2, 30, 1996));
    EXPECT_FALSE(ReadDateEntry("5", "x", "1994").stored);  // the variable keeps its old value
}

TEST(DateEntry, FieldReadsNoMoreThan63Characters) {
    // The two digits and 61 blanks make 63 characters. The x added next is the 64th, so it is
    // never read and the month is 12.
    const std::string padded = "12" + std::string(61, ' ');
    EXPECT_TRUE(ReadDateEntry(padded + "x", "1", "1994").Accepted());
    // One character less in front makes the x the 63rd, so it is read and spoils the number.
    EXPECT_FALSE(ReadDateEntry(padded.substr(1) + "x", "1", "1994").Accepted());
}

// A packed date can hold parts that typing would refuse, so it goes through the same limits. The
// year 1900 divides by 100 but not by 400, which leaves February with 28 days.
TEST(DateEntry, ChecksADateReadFromAFile) {
    EXPECT_TRUE(CheckDateEntry(DATE_UNSET).Accepted());
    EXPECT_TRUE(CheckDateEntry(MakeDate(5, 7, 1994)).Accepted());
    EXPECT_EQ(CheckDateEntry(MakeDate(13, 7, 1994)).messageId, 4u);
    EXPECT_EQ(CheckDateEntry(MakeDate(5, 7, 40000)).messageId, 6u);
    EXPECT_EQ(CheckDateEntry(MakeDate(2, 29, 1900)).messageId, 5u);
}

// An unset part, read back as -1, shows as an empty field, while a year of 0 shows as "0". The
// year 40000 must not pass through a signed 16-bit value, where it would turn negative.
TEST(DateEntry, ShownTextsOfTheParts) {
    const PackedDate d = MakeDate(5, -1, 1994);
    EXPECT_EQ(DateFieldText(DateMonth(d)), "5");
    EXPECT_EQ(DateFieldText(DateDay(d)), "");
    EXPECT_EQ(DateFieldText(DateYear(d)), "1994");
    EXPECT_EQ(DateFieldText(DateYear(MakeDate(1, 1, 0))), "0");
    EXPECT_EQ(DateFieldText(DateYear(MakeDate(1, 1, 40000))), "40000");
}
