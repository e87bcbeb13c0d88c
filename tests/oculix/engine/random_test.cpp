// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/engine/random.h"

#include <gtest/gtest.h>

#include "platform/core/clock.h"

using namespace oculix;

TEST(Random, SeedIsLowSixteenBitsOfTheTimeAndSequenceFollowsTheGenerator) {
    // Seed 1 (0x1234'0001 keeps only 0x0001): 1 * 214013 + 2531011 = 2745024, bits 16-30 give 41.
    platform::FixedClock clock(0x12340001);
    SeedRandom();
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) EXPECT_EQ(RandomBelow(32768), value);
}

TEST(Random, BelowTakesTheModuloAndNonPositiveBoundsDrawNothing) {
    platform::FixedClock clock(1);
    SeedRandom();
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomBelow(-7), 0);
    EXPECT_EQ(RandomBelow(10), 41 % 10);  // still the first value of the sequence
    EXPECT_EQ(RandomBelow(1), 0);         // 18467 % 1, and it did draw
    EXPECT_EQ(RandomBelow(100), 6334 % 100);
}
