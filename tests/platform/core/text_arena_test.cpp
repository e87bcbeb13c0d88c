// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/text_arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Whatever the arena expected (nothing, little, a block of huge pages), texts beyond it stay as
// written until the arena goes, and every allocation has the alignment asked for.
TEST(TextArena, HoldsMoreThanItExpectedAsWritten) {
    for (size_t expected : {size_t{0}, size_t{100}, size_t{4} << 20}) {
        platform::TextArena arena(expected);
        std::pmr::vector<std::pmr::string> texts(&arena);
        auto text = [](size_t i) { return std::string(300 + i % 50, static_cast<char>('a' + i % 26)); };
        for (size_t i = 0; i < 20000; ++i) texts.emplace_back(text(i));  // about 6.5 MB
        for (size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(std::string(texts[i]), text(i)) << expected << " " << i;
        void* aligned = arena.allocate(8, 64);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned) % 64, 0u) << expected;
    }
}
