// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/qt_text.h"

#include <gtest/gtest.h>

using namespace platform;

// Checks the conversion between Windows-1252 bytes and QString in both directions, and which texts
// it refuses.
TEST(QtText, EveryByteRoundTripsThroughQString) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    const QString text = ToQString(bytes);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    // Windows-1252 gives 0x8D no character, so it maps to the control code of equal value and
    // still survives the way back.
    EXPECT_EQ(text[0x8D], QChar(0x8D));
    EXPECT_EQ(FromQString(text), bytes);
}

TEST(QtText, TextThatCp1252CannotHoldIsRefused) {
    EXPECT_EQ(FromQString(QString::fromUtf8("Caf\xC3\xA9 \xE2\x80\x93 ok")), "Caf\xE9 \x96 ok");
    // One character without a byte refuses the whole text: the euro sign would fit as 0x80, U+0141
    // does not.
    EXPECT_FALSE(FromQString(QString::fromUtf8("\xE2\x82\xAC and \xC5\x81")));
    EXPECT_FALSE(FromQString(QString::fromUtf8("\xF0\x9F\x98\x80")));  // outside the BMP
    EXPECT_FALSE(FromQString(QString(QChar(0xD800))));                  // lone surrogate
    EXPECT_TRUE(IsCp1252Text(QString()));
}
