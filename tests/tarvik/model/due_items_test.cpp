// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/tarvik_doc.h"

#include <gtest/gtest.h>

namespace {
// Checks which items FindDueItems reports for a given day and which of them it counts as overdue.
// A table pairs a day with an item's date and completed state and names the expected outcome; each
// row runs as a test of its own, with a list of one item. A last test uses a mixed list to check
// order and the two counts. A date with a blank year comes round yearly and is never overdue here,
// while a blank day or month is never due.
enum Expect { NOT_DUE, TODAY, OVERDUE };

struct DueCase {
    PackedDate today;
    PackedDate date;
    bool completed;
    Expect expect;
};

// Year -1 is a year left blank.
const DueCase kCases[] = {
    {MakeDate(1, 2, 2027), MakeDate(1, 2, 2027), false, TODAY},
    {MakeDate(1, 2, 2027), MakeDate(1, 1, 2027), false, OVERDUE},
    {MakeDate(1, 2, 2027), MakeDate(12, 31, 1999), false, OVERDUE},
    {MakeDate(1, 2, 2027), MakeDate(1, 3, 2027), false, NOT_DUE},
    {MakeDate(1, 2, 2027), MakeDate(1, 2, 2028), false, NOT_DUE},
    {MakeDate(1, 2, 2027), MakeDate(1, 2, -1), false, TODAY},        // a birthday, every year
    {MakeDate(1, 2, 2027), MakeDate(1, 1, -1), false, NOT_DUE},      // last year's is not overdue
    {MakeDate(1, 2, 2027), MakeDate(1, -1, 2027), false, NOT_DUE},   // blank day
    {MakeDate(1, 2, 2027), MakeDate(-1, 2, 2027), false, NOT_DUE},   // blank month
    {MakeDate(1, 2, 2027), MakeDate(5, -1, 1994), false, NOT_DUE},   // a past month is no whole date
    {MakeDate(1, 2, 2027), MakeDate(-1, -1, 1994), false, NOT_DUE},
    {MakeDate(1, 2, 2027), DATE_UNSET, false, NOT_DUE},
    {MakeDate(1, 2, 2027), MakeDate(1, 2, 2027), true, NOT_DUE},     // completed
    {MakeDate(1, 2, 2027), MakeDate(1, 1, 2027), true, NOT_DUE},
    {MakeDate(1, 2, 2027), MakeDate(1, 2, -1), true, NOT_DUE},
    {MakeDate(1, 31, 2027), MakeDate(1, 31, 2027), false, TODAY},    // last day of a month
    {MakeDate(1, 31, 2027), MakeDate(1, 31, -1), false, TODAY},
    {MakeDate(1, 31, 2027), MakeDate(1, 30, 2027), false, OVERDUE},
    {MakeDate(1, 31, 2027), MakeDate(2, 1, -1), false, NOT_DUE},
    {MakeDate(2, 28, 2027), MakeDate(2, 29, -1), false, TODAY},      // no 29th this year
    {MakeDate(2, 28, 2027), MakeDate(2, 28, -1), false, TODAY},
    {MakeDate(3, 1, 2027), MakeDate(2, 29, -1), false, NOT_DUE},
    {MakeDate(2, 28, 2028), MakeDate(2, 29, -1), false, NOT_DUE},    // a leap year has its 29th
    {MakeDate(2, 29, 2028), MakeDate(2, 29, -1), false, TODAY},
    {MakeDate(2, 29, 2028), MakeDate(2, 29, 2028), false, TODAY},
    {MakeDate(2, 28, 2029), MakeDate(2, 29, 2028), false, OVERDUE},  // the year after
    {MakeDate(2, 28, 2029), MakeDate(2, 28, 2029), false, TODAY},
};

class DueOnDay : public testing::TestWithParam<DueCase> {};

TEST_P(DueOnDay, FindsTodaysBirthdaysAndOverdueOpenItems) {
    const DueCase& c = GetParam();
    CTarvikItem item(c.date);
    item.m_bCompleted = c.completed;
    // The day is passed in, so the rows do not depend on the clock.
    const DueItems due = FindDueItems({&item}, c.today);
    std::string date, today;
    FormatDate(c.date, date);
    FormatDate(c.today, today);
    // Put into each failure message, as the row's index alone would not say which dates failed.
    SCOPED_TRACE("date '" + date + "' on " + today);
    // Today and overdue items both land in items; just nOverdue tells them apart, so each row
    // checks both numbers.
    EXPECT_EQ(due.items.size(), c.expect == NOT_DUE ? 0u : 1u);
    EXPECT_EQ(due.nOverdue, c.expect == OVERDUE ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DueOnDay, testing::ValuesIn(kCases));
}  // namespace

TEST(FindDueItems, KeepsTheListsOrderAndCountsOverdueApart) {
    CTarvikItem future(MakeDate(1, 9, 2027)), today(MakeDate(1, 2, 2027)), late(MakeDate(12, 1, 2026)),
        birthday(MakeDate(1, 2, -1));
    // The future item drops out and the other three keep their places. The late one stays between
    // the two due today, so nothing is sorted by date. Three due less one overdue leaves a
    // TodayCount of 2.
    const DueItems due = FindDueItems({&future, &today, &late, &birthday}, MakeDate(1, 2, 2027));
    EXPECT_EQ(due.items, (ItemList{&today, &late, &birthday}));
    EXPECT_EQ(due.nOverdue, 1);
    EXPECT_EQ(due.TodayCount(), 2);
}
