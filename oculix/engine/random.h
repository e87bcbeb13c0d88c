// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The saver's random number generator: a 32-bit linear congruential generator, program-wide.
#include <cstdint>

namespace oculix {

// Seeds the generator with the low 16 bits of the current calendar time in seconds.
void SeedRandom();
// For n > 0 the next value modulo n; for n <= 0 returns 0 without drawing.
int16_t RandomBelow(int n);

}  // namespace oculix
