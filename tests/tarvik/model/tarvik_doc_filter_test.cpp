// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/tarvik_doc.h"

#include "platform/core/clock.h"
#include "platform/core/message_box.h"

#include <gtest/gtest.h>

namespace {
// Checks which items ApplyFilter leaves in the shown list and how TextMatches compares text. A
// test describes its items as Spec values, Fill puts them into both lists of the fixture's
// document, the test sets criteria directly on the document's fields, and Shown reads the task
// names back in list order. Criteria stay set between calls, so later steps in a test build on
// earlier ones. Tests that depend on today's date hold a FixedClock, and boxes records the message
// that appears when nothing passes.
struct Spec {
    std::string task;
    std::string note = "";
    int16_t priority = PRIORITY_IMPORTANT;
    PackedDate date = MakeDate(5, 7, 1994);
};

// A document with every item shown and the filter switched on with no conditions.
class FilterTest : public testing::Test {
protected:
    void Fill(const std::vector<Spec>& specs) {
        for (const auto& s : specs) {
            auto item = std::make_unique<CTarvikItem>();
            item->m_strTask = s.task;
            item->m_strNote = s.note;
            item->m_nPriority = s.priority;
            item->m_date = s.date;
            // m_allItems owns the item and m_shownItems only borrows it. The plain pointer must be
            // taken before the move, because item is null afterwards.
            doc.m_shownItems.push_back(item.get());
            doc.m_allItems.push_back(std::move(item));
        }
        // While m_bShowAll is set the criteria are ignored, so it has to be off for the filter to
        // act.
        doc.m_bShowAll = 0;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> tasks;
        for (const auto* item : doc.m_shownItems) tasks.emplace_back(item->m_strTask);
        return tasks;
    }
    // Items dated from 29 April to 9 May 1994, named by their day.
    void FillDays() {
        // This makes eleven items, "4/29" to "5/9", enough to cross both a month boundary and a
        // week boundary.
        std::vector<Spec> days;
        for (int d = 29; d <= 30; ++d) days.push_back({"4/" + std::to_string(d), "", 1, MakeDate(4, d, 1994)});
        for (int d = 1; d <= 9; ++d) days.push_back({"5/" + std::to_string(d), "", 1, MakeDate(5, d, 1994)});
        Fill(days);
    }

    // Declared before doc, so it is destroyed after it and can catch messages for the document's
    // whole life.
    platform::ScriptedMessageBoxes boxes;
    CTarvikDoc doc;
};

using Names = std::vector<std::string>;
}  // namespace

TEST(TextMatches, WholeWordTestsOnlyTheFirstOccurrence) {
    struct Case { const char* text; const char* pattern; bool caseSensitive, wholeWord, match; };
    // With wholeWord only the first hit counts: in "concatenate the cat" it lies inside a word, so
    // the match fails although a separate "cat" follows. A letter or digit next to the hit spoils
    // it, while an apostrophe or the end of the text does not. An empty pattern matches any text.
    const Case cases[] = {
        {"the cat sat", "cat", false, true, true},
        {"cats", "cat", false, true, false},
        {"concatenate the cat", "cat", false, true, false},
        {"cat", "cat", false, true, true},
        {"cat's", "cat", false, true, true},
        {"the cat2", "cat", false, true, false},
        {"caf\xE9" "cat", "cat", false, true, false},  // é is a letter
        {"concatenate", "cat", false, false, true},
        {"Call", "call", false, false, true},
        {"CALL", "call", false, false, true},
        {"Call", "call", true, false, false},
        {"call", "call", true, false, true},
        {"CAF\xC9", "caf\xE9", false, false, true},
        {"anything", "", true, true, true},
        {"", "x", false, false, false},
        {"ca", "cat", false, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTarvikDoc::TextMatches(c.text, c.pattern, c.caseSensitive, c.wholeWord), c.match)
            << c.text << " / " << c.pattern;
}

TEST_F(FilterTest, TaskAndNotePatternsMustBothMatch) {
    Fill({{"Call mom", "about Sunday"}, {"Call plumber", "sink"}, {"Write", "call later"}});
    doc.m_strFindTask = "call";
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"Call mom", "Call plumber"}));
    // The task pattern "call" is still set, so "Call mom" passes on its task but now drops out on
    // its note.
    doc.m_strFindNote = "SINK";
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"Call plumber"}));
    // An empty pattern sets no condition. "Write" was hidden until now and comes back, which shows
    // that the filter starts from the full list and not from the items last shown.
    doc.m_strFindTask.clear();
    doc.m_strFindNote = "call";
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"Write"}));
    EXPECT_TRUE(boxes.Ids().empty());
}

TEST_F(FilterTest, PriorityMaskShowsOnlyTheThreeKnownCodes) {
    // Codes -1 and 7 have no bit in the mask, so neither mask below brings them up.
    Fill({{"none", "", -1}, {"urgent", "", 0}, {"important", "", 1}, {"optional", "", 2}, {"seven", "", 7}});
    doc.m_nPriorityMask = SHOW_IMPORTANT;
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"important"}));
    doc.m_nPriorityMask = SHOW_URGENT | SHOW_OPTIONAL;
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"urgent", "optional"}));
}

TEST_F(FilterTest, ThisWeekRunsSundayToSaturday) {
    platform::FixedClock wednesday(platform::FixedClock::LocalNoon(1994, 5, 4));
    FillDays();
    doc.m_nDateMode = DATE_THIS_WEEK;
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"5/1", "5/2", "5/3", "5/4", "5/5", "5/6", "5/7"}));
    // The newer clock takes over while the older one is still alive. 8 May 1994 is a Sunday, so a
    // new week starts there, and only two of the items fall into it.
    platform::FixedClock sunday(platform::FixedClock::LocalNoon(1994, 5, 8));
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"5/8", "5/9"}));
}

TEST_F(FilterTest, ThisWeekKeepsItsDaysAcrossDaylightSavingChanges) {
    std::vector<Spec> days;
    for (int d = 1; d <= 14; ++d) days.push_back({std::to_string(d), "", 1, MakeDate(3, d, 2026)});
    for (int d = 1; d <= 8; ++d) days.push_back({"11/" + std::to_string(d), "", 1, MakeDate(11, d, 2026)});
    Fill(days);
    doc.m_nDateMode = DATE_THIS_WEEK;
    // New York springs forward on Sunday 8 March 2026 and falls back on Sunday 1 November.
    platform::FixedClock justAfterMidnight(platform::FixedClock::LocalNoon(2026, 3, 11) - 11 * 3600 - 1800);
    // Noon less eleven and a half hours is 00:30 on Wednesday the 11th. Going back three times 24
    // hours would cross the 23-hour Sunday and land at 23:30 on Saturday the 7th, so the start of
    // the week has to be found by calendar days and not by seconds.
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"8", "9", "10", "11", "12", "13", "14"}));
    // This Sunday has 25 hours, so the same subtraction from noon gives 01:30 daylight time, still
    // on 1 November. The week must start on that very day and leave out 11/8.
    justAfterMidnight.Set(platform::FixedClock::LocalNoon(2026, 11, 1) - 11 * 3600 - 1800);
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"11/1", "11/2", "11/3", "11/4", "11/5", "11/6", "11/7"}));
}

TEST_F(FilterTest, TodayAndThisMonth) {
    platform::FixedClock clock(platform::FixedClock::LocalNoon(1994, 5, 4));
    FillDays();
    doc.m_nDateMode = DATE_TODAY;
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"5/4"}));
    doc.m_nDateMode = DATE_THIS_MONTH;
    doc.ApplyFilter();
    // Of the eleven items, the two from April drop out.
    EXPECT_EQ(Shown().size(), 9u);
    EXPECT_EQ(Shown().front(), "5/1");
}

TEST_F(FilterTest, ThisMonthInALeapFebruaryEndsOnThe29th) {
    platform::FixedClock clock(platform::FixedClock::LocalNoon(1996, 2, 10));
    // An unset day compares greater than any set one, so "feb no day" lies beyond the 29th and is
    // left out.
    Fill({{"jan 31", "", 1, MakeDate(1, 31, 1996)}, {"feb 1", "", 1, MakeDate(2, 1, 1996)},
          {"feb 29", "", 1, MakeDate(2, 29, 1996)}, {"feb no day", "", 1, MakeDate(2, -1, 1996)},
          {"mar 1", "", 1, MakeDate(3, 1, 1996)}});
    doc.m_nDateMode = DATE_THIS_MONTH;
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"feb 1", "feb 29"}));
}

TEST_F(FilterTest, RangeEndsAreInclusiveAndUnsetPartsCompareGreater) {
    Fill({{"may 10", "", 1, MakeDate(5, 10, 1994)}, {"may 11", "", 1, MakeDate(5, 11, 1994)},
          {"april 30", "", 1, MakeDate(4, 30, 1994)}, {"no year", "", 1, MakeDate(5, 1, -1)},
          {"no date", "", 1, DATE_UNSET}, {"may no day", "", 1, MakeDate(5, -1, 1994)},
          {"june 1", "", 1, MakeDate(6, 1, 1994)}});
    doc.m_nDateMode = DATE_RANGE;
    // Only the upper end limits the list here. 10 May itself passes; the items lacking a day, a
    // year or the whole date compare greater than it and fall out.
    doc.m_dateTo = MakeDate(5, 10, 1994);
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"may 10", "april 30"}));

    doc.m_dateTo = DATE_UNSET;
    // With the day unset, the lower end lies after 10 and 11 May. "may no day" equals it and
    // passes because the ends are inclusive; items without a year or date compare greater and pass
    // too.
    doc.m_dateFrom = MakeDate(5, -1, 1994);  // a set day is less than the unset one
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"no year", "no date", "may no day", "june 1"}));
}

TEST_F(FilterTest, NothingPassingKeepsThePreviousListAndSaysSo) {
    Fill({{"a"}, {"b"}});
    doc.m_strFindTask = "b";
    doc.ApplyFilter();
    ASSERT_EQ(Shown(), (Names{"b"}));
    doc.m_strFindTask = "zzz";
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"b"}));
    // A single id also proves that the first call, which found "b", raised no message.
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{17});
    EXPECT_EQ(boxes.Requests()[0].text, "There were no items found which match your search parameters.");
}

TEST_F(FilterTest, ShowAllIgnoresButKeepsTheCriteria) {
    Fill({{"a", "", -1, DATE_UNSET}, {"b", "", 7}});
    // Emptying the shown list first makes sure that the names below come from m_allItems and are
    // not left over. Both items would fail the criteria set next.
    doc.m_shownItems.clear();
    doc.m_bShowAll = 1;
    doc.m_strFindTask = "zzz";
    doc.m_nPriorityMask = SHOW_URGENT;
    doc.m_dateFrom = MakeDate(1, 1, 2000);
    doc.ApplyFilter();
    EXPECT_EQ(Shown(), (Names{"a", "b"}));
    EXPECT_EQ(doc.m_strFindTask, "zzz");
    EXPECT_EQ(doc.m_nPriorityMask, SHOW_URGENT);
    EXPECT_EQ(doc.m_dateFrom, MakeDate(1, 1, 2000));
}

TEST_F(FilterTest, EmptyListShowsTheMessageEvenWithShowAll) {
    // Show all lets every item pass, but with no items the result is still empty, and that alone
    // brings up the message.
    doc.m_bShowAll = 1;
    doc.ApplyFilter();
    EXPECT_EQ(doc.GetShownCount(), 0);
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{17});
}
