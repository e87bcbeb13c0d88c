// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/engine/random.h"

#include "platform/core/clock.h"

namespace oculix {
namespace {
uint32_t g_state = 0;

// Bits 16-30 of the advanced state: 0 to 32767.
int NextRandom() {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}
}  // namespace

void SeedRandom() { g_state = static_cast<uint32_t>(platform::CurrentTime()) & 0xFFFFu; }

int16_t RandomBelow(int n) {
    if (n <= 0) return 0;
    return static_cast<int16_t>(NextRandom() % n);
}

}  // namespace oculix
