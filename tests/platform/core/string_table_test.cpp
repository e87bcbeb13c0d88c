// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/string_table.h"

#include <gtest/gtest.h>

using platform::FormatMessage;

// Repeated and reordered placeholders are both covered. "%1%1" with "ab" gives "abab", and the
// empty second argument leaves no trace because the pattern has no %2.
TEST(StringTable, FormatReplacesBothPlaceholdersAndKeepsOtherPercents) {
    struct Case { const char* pattern; const char* a1; const char* a2; const char* want; };
    const Case cases[] = {
        {"%1 of %2", "3", "10", "3 of 10"},
        {"Page %1 of %2", "1", "1", "Page 1 of 1"},
        {"%2 before %1", "a", "b", "b before a"},
        {"100% %3 %", "x", "y", "100% %3 %"},
        {"%1%1", "ab", "", "abab"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMessage(c.pattern, c.a1, c.a2), c.want) << c.pattern;
}

TEST(StringTable, LaterRegistrationWinsAndMissingNumberIsEmpty) {
    static const platform::StringResource first[] = {{900001, "one"}};
    static const platform::StringResource second[] = {{900001, "two"}};
    // Both tables carry number 900001, so the order of these two calls decides the result.
    // Swapped, the lookup would yield "one".
    platform::RegisterStrings(first);
    platform::RegisterStrings(second);
    EXPECT_EQ(platform::LoadString(900001), "two");
    // LoadString answers an absent number with an empty string, so HasString is what reports the
    // absence.
    EXPECT_FALSE(platform::HasString(900002));
    EXPECT_EQ(platform::LoadString(900002), "");
}
