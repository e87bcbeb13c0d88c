// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tarvik/model/version_changes.h"

namespace {

// The completed mark defaults to 0, so a spec such as {"a"} is an open item and {"a", 1} a
// completed one.
struct Item {
    const char* task;
    int16_t completed = 0;
};

// Builds real items that all carry the same date, so two specs can differ only in task and
// completed mark. Passing the date also keeps the items independent of the clock.
OwnedItemList Items(const std::vector<Item>& specs) {
    OwnedItemList items;
    for (const Item& spec : specs) {
        auto item = std::make_unique<CTarvikItem>(MakeDate(1, 2, 2027));
        item->m_strTask = spec.task;
        item->m_bCompleted = spec.completed;
        items.push_back(std::move(item));
    }
    return items;
}

struct ChangesCase {
    const char* what;
    std::vector<Item> version, now;
    std::string described;
};

class Changes : public testing::TestWithParam<ChangesCase> {};

TEST_P(Changes, CountsWhatTheListHoldsNowAgainstTheVersion) {
    const ChangesCase& c = GetParam();
    // The version goes first and the present list second: swapped, a purge would read as items
    // added.
    EXPECT_EQ(DescribeChanges(ChangesBetween(Items(c.version), Items(c.now))), c.described) << c.what;
}

// Items pair up by task, not by position. With a and b before, and a completed, b and c now, a
// counts as changed and c, which has no partner, as added. Alike items count one by one, so two
// against one leaves 1 removed. A count of zero is left out of the text.
INSTANTIATE_TEST_SUITE_P(
    Table, Changes,
    testing::Values(ChangesCase{"the same items in another order", {{"a"}, {"b"}}, {{"b"}, {"a"}}, "the same as now"},
                    ChangesCase{"a purge", {{"a", 1}, {"b"}, {"c", 1}}, {{"b"}}, "2 removed"},
                    ChangesCase{"an item completed and one added", {{"a"}, {"b"}}, {{"a", 1}, {"b"}, {"c"}},
                                "1 added, 1 changed"},
                    ChangesCase{"one of two alike items gone", {{"a"}, {"a"}}, {{"a"}}, "1 removed"},
                    ChangesCase{"a task renamed is one gone and one new", {{"a"}}, {{"z"}}, "1 added, 1 removed"},
                    ChangesCase{"an emptied list", {{"a"}, {"b"}}, {}, "2 removed"}));

}  // namespace
