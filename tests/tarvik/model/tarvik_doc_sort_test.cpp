// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/tarvik_doc.h"

#include "platform/core/collation.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// Checks how CTarvikDoc orders items by date, priority or task, both when sorting a whole list and
// when placing a single item. Fill puts the same items into the owning list and the list of plain
// pointers, the test sets m_nSortKey, and Tasks reads the order back from either list. The common
// rule is that an item goes in front of the first greater element, so equal items keep their
// order; SortItems must agree with InsertSorted on this. The random lists use fixed seeds, so that
// a failure can be repeated.
struct Spec {
    PackedDate date;
    int16_t priority;
    std::string task;
};

// A document whose two lists hold the items in the given order.
void Fill(CTarvikDoc& doc, const std::vector<Spec>& specs) {
    for (const auto& s : specs) {
        auto item = std::make_unique<CTarvikItem>();
        item->m_date = s.date;
        item->m_nPriority = s.priority;
        item->m_strTask = s.task;
        // The borrowed pointer is taken before the move empties item.
        doc.m_shownItems.push_back(item.get());
        doc.m_allItems.push_back(std::move(item));
    }
}

// A template because one list holds owning pointers and the other plain ones; the arrow works on
// both.
template <class List>
std::vector<std::string> Tasks(const List& list) {
    std::vector<std::string> tasks;
    for (const auto& item : list) tasks.emplace_back(item->m_strTask);
    return tasks;
}

using Names = std::vector<std::string>;
}  // namespace

TEST(TarvikDocSort, ByDateKeepsEqualDatesInOrderAndPutsNoYearLast) {
    CTarvikDoc doc;
    // An unset year compares greater than 1994, so "no year" goes last although its day and month
    // equal those of "may".
    Fill(doc, {{MakeDate(5, 1, 1994), 1, "may"}, {MakeDate(3, 1, 1994), 1, "march a"},
               {MakeDate(5, 1, -1), 1, "no year"}, {MakeDate(3, 1, 1994), 1, "march b"}});
    doc.m_nSortKey = SORT_BY_DATE;
    doc.SortItems(doc.m_allItems);
    doc.SortItems(doc.m_shownItems);
    EXPECT_EQ(Tasks(doc.m_allItems), (Names{"march a", "march b", "may", "no year"}));
    EXPECT_EQ(Tasks(doc.m_shownItems), (Names{"march a", "march b", "may", "no year"}));
}

TEST(TarvikDocSort, ByPriorityPutsNoneFirstAndUnknownCodesLast) {
    CTarvikDoc doc;
    // The codes sort as signed numbers, -1, 0, 1, 2, 7, so no priority comes before urgent.
    Fill(doc, {{0, 2, "optional"}, {0, 7, "seven"}, {0, 0, "urgent"}, {0, -1, "none"}, {0, 1, "important"}});
    doc.m_nSortKey = SORT_BY_PRIORITY;
    doc.SortItems(doc.m_shownItems);
    EXPECT_EQ(Tasks(doc.m_shownItems), (Names{"none", "urgent", "important", "optional", "seven"}));
}

TEST(TarvikDocSort, ByTaskUsesTheCollationAndKeepsEqualTasksInOrder) {
    CTarvikDoc doc;
    // The dates 1 to 5 mark the starting places, so that the two equal "a" items can be told apart
    // after sorting. "apple" moves ahead of "Apple" although it started behind it, so the
    // collation does not treat those two as equal.
    Fill(doc, {{1, 1, "b"}, {2, 1, "a"}, {3, 1, "Apple"}, {4, 1, "a"}, {5, 1, "apple"}});
    doc.m_nSortKey = SORT_BY_TASK;
    doc.SortItems(doc.m_allItems);
    EXPECT_EQ(Tasks(doc.m_allItems), (Names{"a", "a", "apple", "Apple", "b"}));
    EXPECT_EQ(doc.m_allItems[0]->m_date, 2u);
    EXPECT_EQ(doc.m_allItems[1]->m_date, 4u);
}

TEST(TarvikDocSort, UnknownKeyKeepsTheOrderAndAppends) {
    CTarvikDoc doc;
    Fill(doc, {{3, 2, "c"}, {1, 0, "a"}, {2, 1, "b"}});
    // With a key that names no order, all items count as equal: sorting moves nothing, and an
    // insertion finds nothing greater and goes to the end, index 3.
    doc.m_nSortKey = 5;
    doc.SortItems(doc.m_allItems);
    EXPECT_EQ(Tasks(doc.m_allItems), (Names{"c", "a", "b"}));
    CTarvikItem extra;
    extra.m_strTask = "0";
    extra.m_date = 0;
    EXPECT_EQ(doc.InsertSorted(doc.m_shownItems, &extra), 3);
}

TEST(TarvikDocSort, InsertSortedStopsAtTheFirstGreaterElementEvenInAnUnsortedList) {
    CTarvikDoc doc;
    Fill(doc, {{0, 1, "c"}, {0, 1, "a"}, {0, 1, "b"}});
    doc.m_nSortKey = SORT_BY_TASK;
    auto b = std::make_unique<CTarvikItem>();
    b->m_strTask = "b";
    // "c" at index 0 is already greater than "b", so the search ends there. A binary search would
    // look at "a" in the middle first and end up at 3, so it cannot replace the walk from the
    // front.
    EXPECT_EQ(doc.InsertSorted(doc.m_allItems, std::move(b)), 0);
    CTarvikItem d;
    d.m_strTask = "d";
    EXPECT_EQ(doc.InsertSorted(doc.m_shownItems, &d), 3);
    EXPECT_EQ(Tasks(doc.m_allItems), (Names{"b", "c", "a", "b"}));
}

// Sorting a whole list must give exactly what inserting its items one by one into an empty list gives.
TEST(TarvikDocSort, SortItemsEqualsInsertionIntoAnEmptyList) {
    std::mt19937 random(1994);
    const std::vector<std::string> words = {"call", "Call", "CALL", "caf\xE9", "cafe", "b", "a", "", "zebra",
                                            "\xF6l", "a\x81", "10", "9", " call",
                                            "call the plumber", "Call the plumber", "call the plumber!"};
    for (int16_t key : {SORT_BY_DATE, SORT_BY_PRIORITY, SORT_BY_TASK}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<Spec> specs;
            for (int i = 0; i < 40; ++i) {
                // At most ten different dates are possible for forty items, so equal dates are
                // certain to occur.
                const PackedDate date = random() % 4 == 0 ? DATE_UNSET : MakeDate(random() % 3 + 1, random() % 3, 1994);
                // Priorities run from -1 to 3. Odd places and place 0 share the suffix "0": 21
                // items draw from 17 words, so some tasks are sure to be equal and test stability.
                specs.push_back({date, static_cast<int16_t>(int(random() % 5) - 1),
                                 words[random() % words.size()] + std::to_string(i % 2 ? 0 : i)});
            }
            CTarvikDoc doc;
            Fill(doc, specs);
            doc.m_nSortKey = key;
            ItemList inserted;
            // This must run before SortItems, while the shown list still has its starting order;
            // fed with a sorted list, the insertion would prove nothing about ties.
            for (CTarvikItem* item : doc.m_shownItems) doc.InsertSorted(inserted, item);
            doc.SortItems(doc.m_shownItems);
            // The lists are compared by pointer, so two equal items in swapped places also fail.
            ASSERT_EQ(doc.m_shownItems, inserted) << "key " << key << " round " << round;
            doc.SortItems(doc.m_allItems);
            for (size_t i = 0; i < inserted.size(); ++i) ASSERT_EQ(doc.m_allItems[i].get(), inserted[i]);
        }
    }
}

TEST(TarvikDocSort, ResortMovesTheCurrentItemInBothLists) {
    CTarvikDoc doc;
    Fill(doc, {{0, 1, "a"}, {0, 1, "c"}, {0, 1, "e"}, {0, 1, "g"}});
    // Only the borrowed pointer goes; "c" stays in m_allItems, so the two lists need different
    // positions for the same item from here on.
    doc.m_shownItems.erase(doc.m_shownItems.begin() + 1);  // the filter hides "c"
    doc.m_nSortKey = SORT_BY_TASK;
    doc.m_bAutoSort = 1;

    // "a" becomes "f" and moves from 0 to 1 among the shown items but to 2 in the full list,
    // because the hidden "c" counts there. The current index follows the item.
    doc.SetCurrentIndex(0);
    doc.GetCurrentItem()->m_strTask = "f";
    doc.ResortCurrentItem();
    EXPECT_EQ(Tasks(doc.m_shownItems), (Names{"e", "f", "g"}));
    EXPECT_EQ(doc.GetCurrentIndex(), 1);
    EXPECT_EQ(Tasks(doc.m_allItems), (Names{"c", "e", "f", "g"}));

    doc.SetCurrentIndex(2);
    doc.GetCurrentItem()->m_strTask = "b";
    doc.ResortCurrentItem();
    EXPECT_EQ(Tasks(doc.m_shownItems), (Names{"b", "e", "f"}));
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(Tasks(doc.m_allItems), (Names{"b", "c", "e", "f"}));

    doc.GetCurrentItem()->m_strTask = "e";  // equal to the next: goes after it
    doc.ResortCurrentItem();
    EXPECT_EQ(doc.GetCurrentIndex(), 1);
    EXPECT_EQ(Tasks(doc.m_allItems), (Names{"c", "e", "e", "f"}));
    // Two tasks now read "e", so only the pointer can show that the edited item is the later one.
    EXPECT_EQ(doc.m_allItems[2].get(), doc.GetCurrentItem());
}

TEST(TarvikDocSort, ResortDoesNothingWithAutoSortOff) {
    CTarvikDoc doc;
    Fill(doc, {{0, 1, "z"}, {0, 1, "a"}});
    doc.m_nSortKey = SORT_BY_TASK;
    doc.m_bAutoSort = 0;
    doc.ResortCurrentItem();
    EXPECT_EQ(Tasks(doc.m_allItems), (Names{"z", "a"}));
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
}

// A list long enough that its keys are made in parts: every neighbour pair is in collation order,
// and equal tasks keep the order they had.
TEST(TarvikDocSort, LongListSortedByTaskIsOrderedAndStable) {
    std::mt19937 random(7);
    const std::vector<std::string> words = {"call", "Call", "caf\xE9", "cafe", "zebra", "\xC9tienne", "a", ""};
    std::vector<Spec> specs;
    // Eight words in pairs give at most 64 different tasks for 20000 items, so there are many ties
    // for the sort to keep in order.
    for (int i = 0; i < 20000; ++i)
        specs.push_back({static_cast<PackedDate>(i), 1, words[random() % words.size()] + words[random() % words.size()]});
    CTarvikDoc doc;
    Fill(doc, specs);
    doc.m_nSortKey = SORT_BY_TASK;
    doc.SortItems(doc.m_shownItems);
    // The neighbour check below would not notice a lost item, so the size is compared first.
    ASSERT_EQ(doc.m_shownItems.size(), specs.size());
    for (size_t i = 1; i < doc.m_shownItems.size(); ++i) {
        const CTarvikItem& a = *doc.m_shownItems[i - 1];
        const CTarvikItem& b = *doc.m_shownItems[i];
        const int order = platform::CompareText(a.m_strTask, b.m_strTask);
        ASSERT_TRUE(order < 0 || (order == 0 && a.m_date < b.m_date)) << i;  // the date holds the original place
    }
}
