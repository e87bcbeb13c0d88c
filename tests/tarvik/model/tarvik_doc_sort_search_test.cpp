// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tarvik/resources/command_ids.h"
#include "tests/tarvik/model/doc_fixture.h"

namespace {
// Tests the sort, auto sort, sort options and search commands, with the two dialogs replaced by
// scripted answers. The fixture starts with three unsorted items and the last one current, so a
// command that sorts or searches shows itself by a new order, a current index of 0 and the notices
// "item 0" and "refresh". A dialog without an answer counts as cancelled. These commands change
// the view of the list and not its contents, so the modified flag has to stay clear throughout.
constexpr unsigned kNoItemsFound = 17, kLow = 1033;
}

class SortSearchTest : public DocTest {
protected:
    // Date, priority and task all put these items in the order a, b, c, so one expected result
    // serves every key. The current index of 2 makes a reset to 0 visible.
    SortSearchTest() {
        Fill({{"c", PRIORITY_OPTIONAL, 0, MakeDate(5, 3, 1994)}, {"a", PRIORITY_URGENT, 0, MakeDate(5, 1, 1994)},
              {"b", PRIORITY_IMPORTANT, 0, MakeDate(5, 2, 1994)}});
        doc.m_nCurrent = 2;
    }
};

TEST_F(SortSearchTest, SortOrdersBothListsMakesTheFirstCurrentAndLeavesModifiedAlone) {
    // "a" is hidden, so the two lists must be sorted separately and the shown one must not gain an
    // item.
    ShowOnly({"c", "b"});
    doc.m_nSortKey = SORT_BY_TASK;
    doc.m_nCurrent = 1;
    ASSERT_TRUE(Run(ID_VIEW_SORT));
    EXPECT_EQ(All(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(TakeNotices(), (Notices{"item 0", "refresh"}));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SortSearchTest, AutoSortSortsWhenSwitchedOnAndDisablesSort) {
    doc.m_nSortKey = SORT_BY_PRIORITY;
    EXPECT_TRUE(Enabled(ID_VIEW_SORT));
    EXPECT_EQ(Update(ID_VIEW_AUTO_SORT).Check(), 0);

    ASSERT_TRUE(Run(ID_VIEW_AUTO_SORT));
    EXPECT_EQ(All(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(TakeNotices(), (Notices{"item 0", "refresh"}));
    // Sort is greyed while auto sort is on, since the list is then kept in order anyway.
    EXPECT_FALSE(Enabled(ID_VIEW_SORT));
    EXPECT_EQ(Update(ID_VIEW_AUTO_SORT).Check(), 1);
    EXPECT_EQ(Update(ID_VIEW_AUTO_SORT).Enabled(), std::nullopt) << "Auto Sort itself is never greyed";

    ASSERT_TRUE(Run(ID_VIEW_AUTO_SORT));
    EXPECT_TRUE(TakeNotices().empty()) << "switching off changes nothing else";
    EXPECT_TRUE(Enabled(ID_VIEW_SORT));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SortSearchTest, LowResourcesStopTheSortButAutoSortStaysOn) {
    LowResources();
    doc.m_nSortKey = SORT_BY_TASK;
    // The switch is stored before the sort is tried, so a sort refused for low resources leaves it
    // on with the items still in their old order.
    doc.OnAutoSort();
    EXPECT_EQ(doc.m_bAutoSort, 1);
    EXPECT_EQ(All(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{kLow});
    EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(SortSearchTest, SortOptionsStoresTheKeyAndSortsOnOkOnly) {
    doc.m_nSortKey = SORT_BY_DATE;
    doc.OnSortOptions();  // cancelled
    // The dialog is given the document's present key even when it is cancelled afterwards.
    EXPECT_EQ(dialogs.sortGiven, std::vector<int16_t>{SORT_BY_DATE});
    EXPECT_EQ(All(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(doc.GetCurrentIndex(), 2);
    EXPECT_TRUE(TakeNotices().empty());

    dialogs.sortAnswer = SORT_BY_TASK;
    // With auto sort on as well, OK must still lead to a single sort, seen as one pair of notices.
    doc.m_bAutoSort = 1;
    doc.OnSortOptions();
    EXPECT_EQ(doc.m_nSortKey, SORT_BY_TASK);
    EXPECT_EQ(All(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(TakeNotices(), (Notices{"item 0", "refresh"}));

    // Moves off index 0 so that the second sort can be seen; the order of the items is already
    // right. The scripted answer still holds for this call.
    doc.m_nCurrent = 1;
    doc.OnSortOptions();  // the same key again still sorts once
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(TakeNotices(), (Notices{"item 0", "refresh"}));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SortSearchTest, SearchGivesTheCriteriaAndTakesThemBackOnOk) {
    doc.m_bShowAll = 0;
    doc.m_nPriorityMask = SHOW_URGENT | SHOW_OPTIONAL;
    doc.m_strFindTask = "x";
    doc.m_nDateMode = DATE_THIS_WEEK;
    // Plays the user: it edits the options in place and returns true for OK. The criteria reach
    // the document only after that.
    dialogs.searchAnswer = [](SearchOptions& o) {
        o.m_bShowAll = 0;
        o.m_strFindTask.clear();
        o.m_nPriorityMask = SHOW_URGENT | SHOW_IMPORTANT;
        o.m_bOptional = 1;  // the mask counts, not the flags
        o.m_nDateMode = DATE_RANGE;
        o.m_dateFrom = MakeDate(5, 1, 1994);
        o.m_dateTo = MakeDate(5, 2, 1994);
        o.m_bCaseSensitive = 1;
        o.m_bWholeWord = 1;
        return true;
    };
    ASSERT_TRUE(Run(ID_VIEW_SEARCH));
    ASSERT_EQ(dialogs.searchGiven.size(), 1u);
    const SearchOptions& given = dialogs.searchGiven[0];
    EXPECT_EQ(given.m_bShowAll, 0);
    EXPECT_EQ(given.m_strFindTask, "x");
    EXPECT_EQ(given.m_nPriorityMask, 5);
    // The three flags are derived from mask 5, which is 1 for urgent plus 4 for optional, so the
    // middle one is 0.
    EXPECT_EQ((std::vector<int>{given.m_bUrgent, given.m_bImportant, given.m_bOptional}), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(given.m_nDateMode, DATE_THIS_WEEK);

    EXPECT_EQ(doc.m_nPriorityMask, SHOW_URGENT | SHOW_IMPORTANT);
    EXPECT_EQ(doc.m_nDateMode, DATE_RANGE);
    EXPECT_EQ(doc.m_bCaseSensitive, 1);
    EXPECT_EQ(doc.m_bWholeWord, 1);
    // "a" and "b" pass on priority and on date, with "b" exactly on the last day of the range. "c"
    // is optional and dated 5/3, so it fails both.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(TakeNotices(), (Notices{"item 0", "refresh"}));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SortSearchTest, SearchThatFindsNothingKeepsTheShownListAndStillRefreshes) {
    dialogs.searchAnswer = [](SearchOptions& o) {
        o.m_bShowAll = 0;
        o.m_strFindTask = "nothing like it";
        return true;
    };
    doc.OnSearch();
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{kNoItemsFound});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"c", "a", "b"}));
    // The list is kept, but the current index still moves from 2 to 0, and the notices are sent as
    // after a successful search.
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(TakeNotices(), (Notices{"item 0", "refresh"}));
}

TEST_F(SortSearchTest, SearchCancelledOrStoppedChangesNothing) {
    // No answer is set, so this search is cancelled. It still counts as one opening of the dialog,
    // which the next check builds on.
    doc.OnSearch();
    EXPECT_EQ(dialogs.searchGiven.size(), 1u);
    LowResources();
    doc.OnSearch();
    EXPECT_EQ(dialogs.searchGiven.size(), 1u) << "the dialog does not open when resources are low";
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{kLow});
    EXPECT_EQ(doc.m_bShowAll, 1);
    EXPECT_EQ(doc.GetCurrentIndex(), 2);
    EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(SortSearchTest, ADialogThatFailsIsReported) {
    // The exception has to be caught inside the command: it ends as one message box, and the
    // criteria stay as they were.
    dialogs.searchAnswer = [](SearchOptions&) -> bool { throw std::bad_alloc(); };
    doc.OnSearch();
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(boxes.Ids().size(), 1u);
    EXPECT_EQ(doc.m_bShowAll, 1);
    EXPECT_TRUE(TakeNotices().empty());
}
