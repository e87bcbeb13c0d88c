// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/collation_keys.h"

#include "platform/core/collation.h"
#include "tests/support/failing_allocation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

using platform::CollationKeys;

namespace {
std::vector<uint32_t> StableOrderByCompare(const std::vector<std::string>& texts) {
    std::vector<uint32_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return platform::CompareText(texts[a], texts[b]) < 0; });
    return order;
}

std::vector<uint32_t> SortedOrderOf(const std::vector<std::string>& texts) {
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return CollationKeys(views).SortedOrder();
}

// Texts made of a few words, so that many share long beginnings and some are equal.
std::vector<std::string> WordTexts(size_t count, std::mt19937& random) {
    const char* words[] = {"call", "Call", "caf\xE9", "cafe", " ", "the", "plumber", "a", "", "\xC9t\xE9", "x\x81"};
    std::vector<std::string> texts;
    for (size_t i = 0; i < count; ++i) {
        std::string text;
        for (size_t w = random() % 6; w > 0; --w) text += words[random() % std::size(words)];
        texts.push_back(text);
    }
    return texts;
}
}  // namespace

TEST(CollationKeys, SortedOrderIsTheStableOrderOfCompare) {
    std::mt19937 random(7);
    for (size_t count : {0u, 1u, 2u, 13u, 300u, 9000u}) {  // 9000 makes the keys on two threads
        const auto texts = WordTexts(count, random);
        EXPECT_EQ(SortedOrderOf(texts), StableOrderByCompare(texts)) << count;
    }
}

TEST(CollationKeys, ManyEqualTextsKeepTheirOrder) {
    std::vector<std::string> texts(5000, "same");
    texts[2500] = "Same";
    texts[10] = "other";
    EXPECT_EQ(SortedOrderOf(texts), StableOrderByCompare(texts));
}

TEST(CollationKeys, KeysAreThoseOfTheUserCollator) {
    const std::vector<std::string> texts = {"b", "a"};
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    CollationKeys keys(views);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], platform::UserCollator().SortKey("b"));
    EXPECT_EQ(keys[1], platform::UserCollator().SortKey("a"));
}

// Out of memory anywhere while the keys are made, on whichever thread, is a bad_alloc for the
// caller to report, never an end of the program; when nothing fails the order is the right one.
TEST(CollationKeys, AFailedAllocationIsThrownToTheCaller) {
    std::mt19937 random(11);
    const auto texts = WordTexts(16384, random);  // keys on four threads
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const auto expected = StableOrderByCompare(texts);
    for (long failing = 1;; ++failing) {
        std::vector<uint32_t> order;
        bool failed = false;
        test_support::FailAllocation(failing);
        try {
            order = CollationKeys(views).SortedOrder();
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        const bool failureUnused = test_support::StopFailingAllocations();
        if (!failed) {
            EXPECT_EQ(order, expected) << failing;
        }
        if (failureUnused) break;
    }
}
