// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/ansi_text.h"

#include <gtest/gtest.h>

using platform::AnsiUpper;
using platform::AnsiUpperByte;
using platform::IsCharAlphaNumeric;

// Checks upper-casing and the letter-or-digit test on single Windows-1252 bytes, first with chosen
// bytes and at the end over all 256, where both must agree with each other.
TEST(AnsiText, UpperCasesAsciiAndAccentedLetters) {
    struct Case { unsigned char lower, upper; };
    // No single offset gives the capital: it lies 0x20 lower for é, 0x10 lower for š and 0x60
    // lower for ÿ.
    const Case cases[] = {
        {'a', 'A'}, {'z', 'Z'}, {0xE9, 0xC9} /* é */, {0xE0, 0xC0} /* à */, {0xFE, 0xDE} /* þ */,
        {0x9A, 0x8A} /* š */, {0x9C, 0x8C} /* œ */, {0x9E, 0x8E} /* ž */, {0xFF, 0x9F} /* ÿ */,
    };
    for (const auto& c : cases) EXPECT_EQ(AnsiUpperByte(c.lower), c.upper) << int(c.lower);
}

TEST(AnsiText, LeavesBytesWithoutCapitalUnchanged) {
    const unsigned char same[] = {'A', '1', ' ', '\'', 0xDF /* ß */, 0xB5 /* µ */, 0xF7 /* ÷ */,
                                  0xAA /* ª */, 0x80 /* € */, 0x81, 0xC9 /* É */, 0x8A /* Š */};
    for (unsigned char c : same) EXPECT_EQ(AnsiUpperByte(c), c) << int(c);
}

TEST(AnsiText, UpperCasesWholeTextKeepingItsLength) {
    EXPECT_EQ(AnsiUpper("Call M\xFCller!"), "CALL M\xDCLLER!");
    // The length is given because a string built from the literal alone would end at the zero
    // byte.
    const std::string withZero("a\0b", 3);
    EXPECT_EQ(AnsiUpper(withZero), std::string("A\0B", 3));
}

TEST(AnsiText, LettersAndDigitsAreAlphaNumeric) {
    const unsigned char yes[] = {'0', '9', 'a', 'Z', 0xE9, 0xC9, 0xDF, 0xB5, 0x8A, 0x9A, 0xFF, 0x9F, 0xAA, 0x83};
    const unsigned char no[] = {0, ' ', '\'', '-', '_', '\t', 0xD7 /* × */, 0xF7 /* ÷ */, 0x80 /* € */,
                                0xA0 /* no-break space */, 0xB2 /* ² */, 0x92 /* ’ */};
    for (unsigned char c : yes) EXPECT_TRUE(IsCharAlphaNumeric(c)) << int(c);
    for (unsigned char c : no) EXPECT_FALSE(IsCharAlphaNumeric(c)) << int(c);
}

TEST(AnsiText, UpperCasingKeepsEveryByteInItsClass) {
    // The counter is an int, since an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int c = 0; c < 256; ++c) {
        unsigned char upper = AnsiUpperByte(static_cast<unsigned char>(c));
        EXPECT_EQ(IsCharAlphaNumeric(upper), IsCharAlphaNumeric(static_cast<unsigned char>(c))) << c;
        // Upper-casing twice must give the same as once.
        EXPECT_EQ(AnsiUpperByte(upper), upper) << c;
    }
}
