// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tarvik/resources/command_ids.h"
#include "tests/tarvik/model/doc_fixture.h"

namespace {
// Drives the document's edit commands through the DocTest fixture. A test fills the document, runs
// a command by its id or by a direct call, and then compares the lists, the current item, the
// message boxes raised and the notices sent. The document keeps two lists: m_allItems owns the
// items, and the shown list is the part of it that the filter lets through, so the tests look at
// both. TakeNotices returns the notices gathered so far and empties the record, which is why tests
// call it to drop what their setup sent. The constants here are the ids of the expected message
// boxes.
constexpr unsigned kAskDelete = 10, kAskDeleteCompleted = 11, kTooMany = 15, kLow = 1033;
}

TEST_F(DocTest, ItemCommandsSendTheirNoticesAndMarkModified) {
    // An empty currentAfter skips the last check. The add row uses that, because a new item has an
    // empty task and an empty string could not tell it apart.
    struct Case { const char* name; unsigned id; int current; Notices notices; bool modified; std::string currentAfter; };
    // Moving between items leaves the document unmodified and sends no refresh. Next on the last
    // item stays at index 2 but still sends its notice, while completing an item marks the
    // document modified without a refresh.
    const Case cases[] = {
        {"add", ID_EDIT_ADD_ITEM, 1, {"item 3", "refresh"}, true, ""},
        {"delete", ID_EDIT_DELETE_ITEM, 1, {"item 0", "refresh"}, true, "a"},
        {"delete completed", ID_EDIT_DELETE_COMPLETED, 2, {"item 0", "refresh"}, true, "b"},
        {"previous", ID_EDIT_PREVIOUS_ITEM, 1, {"item 0"}, false, "a"},
        {"next", ID_EDIT_NEXT_ITEM, 1, {"item 2"}, false, "c"},
        {"next on the last", ID_EDIT_NEXT_ITEM, 2, {"item 2"}, false, "c"},
        {"completed", ID_EDIT_ITEM_COMPLETED, 1, {"item 1"}, true, "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One document serves every row, so the items and the modified flag of the row before must
        // go first. Fill leaves the flag clear, or the previous and next rows would fail.
        ClearItems();
        doc.SetModifiedFlag(false);
        // Only "a" is completed, so "delete completed" leaves b and c, and current index 2 becomes
        // 0, which is "b".
        Fill({{"a", PRIORITY_IMPORTANT, 1}, {"b"}, {"c"}});
        doc.m_nCurrent = static_cast<int16_t>(c.current);
        // With confirmation off, the plain delete raises no question. Delete completed asks
        // regardless, and the scripted box lets it go on when no answer is queued.
        AppSettings().m_bConfirmDelete = 0;
        TakeNotices();
        ASSERT_TRUE(Run(c.id));
        EXPECT_EQ(TakeNotices(), c.notices);
        EXPECT_EQ(doc.IsModified(), c.modified);
        if (!c.currentAfter.empty()) {
            EXPECT_EQ(CurrentTask(), c.currentAfter);
        }
    }
}

TEST_F(DocTest, UpdateRulesFollowTheShownList) {
    // ShowOnly takes the task names in shown, and current is an index into that shown list, not
    // into items.
    struct State { const char* name; std::vector<ItemSpec> items; std::vector<std::string> shown; int current; };
    // Delete needs more than one shown item, but delete completed looks at the whole list: in the
    // last row "b" is hidden and the command is still enabled. The 5 in the row before shows that
    // a non-zero value other than 1 counts as completed too. Add stays enabled even with nothing
    // shown.
    const State states[] = {
        {"empty shown list", {}, {}, 0},
        {"one item", {{"a"}}, {"a"}, 0},
        {"one shown of three", {{"a"}, {"b", PRIORITY_URGENT, 1}, {"c"}}, {"b"}, 0},
        {"first of three", {{"a"}, {"b"}, {"c"}}, {"a", "b", "c"}, 0},
        {"last of three", {{"a"}, {"b"}, {"c", PRIORITY_URGENT, 5}}, {"a", "b", "c"}, 2},
        {"hidden completed", {{"a"}, {"b", PRIORITY_URGENT, 1}, {"c"}}, {"a", "c"}, 1},
    };
    // Expected: add, delete, delete completed, previous, next, completed.
    const std::vector<std::vector<bool>> expected = {
        {true, false, false, false, false, false},
        {true, false, false, false, false, true},
        {true, false, true, false, false, true},
        {true, true, false, false, true, true},
        {true, true, true, true, false, true},
        {true, true, true, true, false, true},
    };
    // The order must match the columns of expected, since both are read with the same index.
    const unsigned ids[] = {ID_EDIT_ADD_ITEM, ID_EDIT_DELETE_ITEM, ID_EDIT_DELETE_COMPLETED,
                            ID_EDIT_PREVIOUS_ITEM, ID_EDIT_NEXT_ITEM, ID_EDIT_ITEM_COMPLETED};
    for (size_t s = 0; s < std::size(states); ++s) {
        ClearItems();
        Fill(states[s].items);
        ShowOnly(states[s].shown);
        doc.m_nCurrent = static_cast<int16_t>(states[s].current);
        for (size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(Enabled(ids[i]), expected[s][i]) << states[s].name << ", command " << ids[i];
    }
}

TEST_F(DocTest, TheCounterReadsShownOfAll) {
    FillTasks({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    ShowOnly({"b", "e", "h"});
    platform::CmdUI pane = Update(ID_INDICATOR_COUNT);
    EXPECT_EQ(pane.Text(), "3 of 10");
    // Enabled() is an optional, so this passes only if the handler enabled the pane explicitly; a
    // pane it left untouched would hold no value.
    EXPECT_EQ(pane.Enabled(), true);
}

TEST_F(DocTest, AddItemIsDatedTodayWithAPriorityTheFilterShows) {
    struct Case { bool filterOn; int16_t mask; int16_t priority; };
    // The mask bits are 1 for urgent, 2 for important and 4 for optional. A new item is important
    // unless the filter is on and hides that; then urgent is tried, then optional. Mask 5 lacks
    // the 2, so it gives urgent, and mask 4 leaves only optional. With the filter off, the same
    // mask 5 has no effect.
    const Case cases[] = {{false, 5, PRIORITY_IMPORTANT}, {true, 7, PRIORITY_IMPORTANT}, {true, 5, PRIORITY_URGENT},
                          {true, 4, PRIORITY_OPTIONAL}, {true, 2, PRIORITY_IMPORTANT}, {true, 1, PRIORITY_URGENT}};
    for (const auto& c : cases) {
        doc.m_bShowAll = c.filterOn ? 0 : 1;
        doc.m_nPriorityMask = c.mask;
        doc.OnAddItem();
        const CTarvikItem* added = doc.GetCurrentItem();
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->m_nPriority, c.priority) << "mask " << c.mask << (c.filterOn ? " on" : " off");
        EXPECT_EQ(added->m_date, MakeDate(5, 10, 1994));
        // With auto sort off a new item goes to the end of the owning list, so the current item
        // and the last owned one must be the same object.
        EXPECT_EQ(added, doc.m_allItems.back().get());
    }
}

TEST_F(DocTest, AddItemWithAutoSortInsertsAtItsPlaceInBothLists) {
    Fill({{"early", 1, 0, MakeDate(5, 1, 1994)}, {"hidden", 1, 0, MakeDate(5, 20, 1994)},
          {"late", 1, 0, MakeDate(6, 1, 1994)}});
    // Hiding the middle item makes the two lists differ, so each needs its own search for the
    // place. The new item goes before "hidden" in one list and before "late" in the other.
    ShowOnly({"early", "late"});
    doc.m_bAutoSort = 1;
    doc.m_nSortKey = SORT_BY_DATE;
    doc.OnAddItem();  // dated 5/10/1994
    EXPECT_EQ(doc.GetCurrentIndex(), 1);
    EXPECT_EQ(CurrentTask(), "");
    EXPECT_EQ(All(), (std::vector<std::string>{"early", "", "hidden", "late"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"early", "", "late"}));
}

TEST_F(DocTest, TheThousandItemLimitCountsShownItemsOnly) {
    // Fill appends, so the calls build up one list of 1000 items, with all of them shown.
    for (int i = 0; i < 1000; ++i) Fill({{"t" + std::to_string(i)}});
    doc.OnAddItem();
    // A refused add does nothing but show its message: no item, no notice and no modified flag.
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{kTooMany});
    EXPECT_EQ(doc.GetItemCount(), 1000);
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_FALSE(doc.IsModified());

    // Fill bypasses the command and its limit, which brings the total to 1500. With ten items
    // shown the next add is allowed, and the counter then reads 11 of 1501.
    for (int i = 0; i < 500; ++i) Fill({{"u" + std::to_string(i)}});
    ShowOnly({"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10"});
    boxes.Clear();
    doc.OnAddItem();
    EXPECT_TRUE(boxes.Ids().empty());
    EXPECT_EQ(Update(ID_INDICATOR_COUNT).Text(), "11 of 1501");
}

TEST_F(DocTest, LowResourcesStopAddItemWithItsWarningEveryTime) {
    FillTasks({"a"});
    LowResources();
    doc.OnAddItem();
    doc.OnAddItem();
    EXPECT_EQ(boxes.Ids(), (std::vector<unsigned>{kLow, kLow}));
    EXPECT_EQ(doc.GetItemCount(), 1);
    EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(DocTest, DeleteItemMakesThePreviousItemCurrent) {
    struct Case { int current; std::vector<std::string> left; std::string currentAfter; };
    // Deleting index 2 steps back to index 1, "b". Index 0 has nothing before it, so the index
    // stays 0 and now means the old second item. Deleting index 4 gives index 3, "d".
    const Case cases[] = {{2, {"a", "b", "d", "e"}, "b"}, {0, {"b", "c", "d", "e"}, "b"}, {4, {"a", "b", "c", "d"}, "d"}};
    for (const auto& c : cases) {
        ClearItems();
        FillTasks({"a", "b", "c", "d", "e"});
        doc.m_nCurrent = static_cast<int16_t>(c.current);
        doc.OnDeleteItem();
        EXPECT_EQ(Shown(), c.left);
        EXPECT_EQ(All(), c.left);
        EXPECT_EQ(CurrentTask(), c.currentAfter);
    }
}

TEST_F(DocTest, DeleteItemAsksWhenConfirmDeleteIsOn) {
    FillTasks({"a", "b"});
    // The answer is used up by one box. No must leave both the list and the modified flag as they
    // were.
    boxes.Answer(platform::IDNO);
    doc.OnDeleteItem();
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{kAskDelete});
    EXPECT_EQ(boxes.Requests()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(doc.GetItemCount(), 2);
    EXPECT_FALSE(doc.IsModified());

    boxes.Answer(platform::IDYES);
    doc.OnDeleteItem();
    EXPECT_EQ(doc.GetItemCount(), 1);

    AppSettings().m_bConfirmDelete = 0;
    // One item is left from the step before, so this makes two. The delete below then has an item
    // to spare and must go through without a box.
    FillTasks({"c"});
    boxes.Clear();
    doc.OnDeleteItem();
    EXPECT_TRUE(boxes.Ids().empty());
    EXPECT_EQ(doc.GetItemCount(), 1);

    doc.OnDeleteItem();  // the last shown item stays
    EXPECT_EQ(doc.GetItemCount(), 1);
}

TEST_F(DocTest, DeleteAllCompletedAlwaysAsksAndTakesHiddenItemsToo) {
    AppSettings().m_bConfirmDelete = 0;
    // "a", "c" and "e" are completed. The next line hides "c" and "e", so the command has to walk
    // the whole list and not just the shown one.
    Fill({{"a", 1, 1}, {"b"}, {"c", 1, 5}, {"d"}, {"e", 1, 1}});
    ShowOnly({"a", "b", "d"});
    boxes.Answer(platform::IDNO);
    doc.OnDeleteCompleted();
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{kAskDeleteCompleted});
    EXPECT_EQ(doc.GetItemCount(), 5);
    EXPECT_TRUE(TakeNotices().empty());

    // The current item is now "d". It survives the deletion, yet the index goes back to 0 instead
    // of following it to index 1.
    doc.m_nCurrent = 2;
    doc.OnDeleteCompleted();
    EXPECT_EQ(All(), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocTest, DeleteAllCompletedOfEverythingLeavesOneFreshItem) {
    Fill({{"a", 1, 1}, {"b", 0, 1}});
    doc.m_nCurrent = 1;
    doc.OnDeleteCompleted();
    ASSERT_EQ(doc.GetItemCount(), 1);
    EXPECT_EQ(doc.GetShownCount(), 1);
    EXPECT_EQ(CurrentTask(), "");
    EXPECT_EQ(doc.GetCurrentItem()->m_date, MakeDate(5, 10, 1994));
    EXPECT_EQ(Update(ID_INDICATOR_COUNT).Text(), "1 of 1");
    // The first pair of notices comes from the deletion and the second from adding the fresh item,
    // which goes the same way as an ordinary add.
    EXPECT_EQ(TakeNotices(), (Notices{"item 0", "refresh", "item 0", "refresh"}));

    // Stopped from adding the fresh item, the shown list stays empty.
    doc.m_allItems.front()->m_bCompleted = 1;
    // The limit hits the add but not the deletion: the question is asked first, both the item and
    // its place in the shown list go, and only then does the warning appear.
    LowResources();
    boxes.Clear();
    doc.OnDeleteCompleted();
    EXPECT_EQ(boxes.Ids(), (std::vector<unsigned>{kAskDeleteCompleted, kLow}));
    EXPECT_EQ(doc.GetShownCount(), 0);
    EXPECT_EQ(doc.GetCurrentItem(), nullptr);
}

TEST_F(DocTest, ItemCompletedToggles) {
    // The stored 5 counts as completed, so the first toggle gives 0 and the second gives 1, not
    // the old 5.
    Fill({{"a", 1, 5}});
    doc.OnItemCompleted();
    EXPECT_EQ(doc.GetCurrentItem()->m_bCompleted, 0);
    doc.OnItemCompleted();
    EXPECT_EQ(doc.GetCurrentItem()->m_bCompleted, 1);
    EXPECT_EQ(Shown().size(), 1u) << "the shown list is not rebuilt";
}
