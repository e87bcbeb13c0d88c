// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/collation.h"

#include <gtest/gtest.h>

#include <vector>

using platform::CollationLocaleId;
using platform::TextCollator;

namespace {
// Checks how the locale is chosen from the environment values and how TextCollator orders texts in
// it, through Compare and through sort keys. Only the sign of a comparison has a meaning, so this
// reduces results to -1, 0 or 1 before two of them are compared.
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

TEST(Collation, LocaleIdComesFromTheFirstSetVariable) {
    struct Case { const char* lcAll; const char* lcCollate; const char* lang; const char* want; };
    // An empty value counts as unset, but "C" or "POSIX" is a choice and ends the search with an
    // empty id. Encoding and modifier are cut off: "sv_SE.ISO-8859-15@euro" gives "sv_SE".
    const Case cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", "en_US"},
        {"", "de_DE.UTF-8", "en_US.UTF-8", "de_DE"},
        {"sv_SE.ISO-8859-15@euro", "de_DE", "en_US", "sv_SE"},
        {"C", "de_DE", "en_US", ""},
        {nullptr, "POSIX", "en_US", ""},
        {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollationLocaleId(c.lcAll, c.lcCollate, c.lang), c.want) << (c.lcAll ? c.lcAll : "-");
}

TEST(Collation, OrdersByDictionaryAndTellsCase) {
    TextCollator english("en_US");
    EXPECT_LT(english.Compare("apple", "Banana"), 0);
    EXPECT_LT(english.Compare("apple", "Apple"), 0);
    EXPECT_GT(english.Compare("Apple", "apple"), 0);
    // The literal is split because the c of "clair" is a hex digit and would otherwise be read as
    // part of the escape.
    EXPECT_LT(english.Compare("eclair", "\xE9" "clair"), 0);  // é just after e
    EXPECT_LT(english.Compare("\xE9" "clair", "ezra"), 0);
    EXPECT_EQ(english.Compare("Call", "Call"), 0);
}

TEST(Collation, TextsThatCollateAlikeAreStillOrderedByTheirBytes) {
    TextCollator english("en_US");
    // Control characters and the undefined byte 0x81 are ignorable for ICU.
    const std::string a = "ab", b = "a\x01" "b", c = "a\x81" "b";
    EXPECT_NE(english.Compare(a, b), 0);
    EXPECT_NE(english.Compare(a, c), 0);
    // Swapping the texts must swap the sign, or a sort could not rely on the tie-break.
    EXPECT_EQ(Sign(english.Compare(a, b)), -Sign(english.Compare(b, a)));
    EXPECT_EQ(Sign(english.Compare(b, c)), -Sign(english.Compare(c, b)));
}

TEST(Collation, CLocaleUsesRootDictionaryOrderNotCodePoints) {
    TextCollator root(CollationLocaleId("C", nullptr, nullptr));
    // By code points B (0x42) would come before a (0x61).
    EXPECT_LT(root.Compare("a", "B"), 0);
    EXPECT_LT(root.Compare("b", "\xE7"), 0);  // ç sorts with c, after b
}

TEST(Collation, LanguageDecidesWhereAccentedLettersGo) {
    // German sorts ö with o, Swedish places it after z.
    EXPECT_LT(TextCollator("de_DE").Compare("\xF6l", "zebra"), 0);  // öl
    EXPECT_GT(TextCollator("sv_SE").Compare("\xF6l", "zebra"), 0);
}

TEST(Collation, SortKeysOrderExactlyAsCompare) {
    TextCollator english("en_US");
    const std::vector<std::string> texts = {
        "", "a", "A", "ab", "a\x01" "b", "a\x81" "b", "Call", "call", "CALL", "call mom", "\xE9" "t\xE9",
        "ete", "Ete", "zebra", "\xF6l", std::string(300, 'x'), "x", "1994", "  lead", "\x9C" "uvre", "oeuvre"};
    // Every text also meets itself, so equal keys for equal texts are checked too.
    for (const auto& a : texts)
        for (const auto& b : texts)
            EXPECT_EQ(Sign(english.SortKey(a).compare(english.SortKey(b))), Sign(english.Compare(a, b)))
                << a << " / " << b;
}
