// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/resources/tarvik_strings.h"

#include "platform/core/string_table.h"

#include <gtest/gtest.h>

// Looks up the program's messages by number through the platform's string table. Each test calls
// RegisterTarvikStrings first, because LoadString and FormatString are then expected to find the
// texts by id alone.
TEST(TarvikStrings, EveryMessageNumberTheProgramShowsHasItsText) {
    RegisterTarvikStrings();
    struct Range { unsigned first, last; };
    const Range ranges[] = {{1, 6},       {9, 25},       {109, 111},     {1024, 1031},   {1033, 1033},
                            {1040, 1046}, {1056, 1062},  {1072, 1085},   {57344, 57346}, {59142, 59146},
                            {61696, 61706}, {61728, 61734}, {61740, 61748}};
    // Both ends of a range are included, so {1033, 1033} checks one id, while 1032 lies between
    // two ranges and is not asked for.
    for (const auto& r : ranges)
        for (unsigned id = r.first; id <= r.last; ++id) EXPECT_FALSE(platform::LoadString(id).empty()) << id;
}

TEST(TarvikStrings, EscapesBecomeRealControlCharacters) {
    RegisterTarvikStrings();
    EXPECT_EQ(platform::LoadString(6), "Please enter a valid year.\n(Only 4 digits are allowed.)");
    EXPECT_EQ(platform::LoadString(13), "To Item &View\tAlt+LArrow");
    EXPECT_EQ(platform::LoadString(1024), "%s\n\n%s\n\n%s");
    // FormatString puts the path into the text of 61729, here as its first line.
    EXPECT_EQ(platform::FormatString(61729, "/tmp/a.tvk"),
              "/tmp/a.tvk\nCannot find this file.\nPlease verify that the correct path and file name are given.");
}
