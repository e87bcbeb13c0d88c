// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The speed levels and the eye-count choices that the settings select.
#include <array>
#include <cstdint>

namespace oculix {

struct SpeedLevel {
    unsigned textId;       // string resource of its name
    int16_t maxStep;       // pixels per tick
    int16_t tickInterval;  // milliseconds
};

// Levels 1 to 5 at indices 0 to 4.
constexpr std::array<SpeedLevel, 5> SPEED_LEVELS{{
    {401, 3, 150}, {402, 5, 133}, {403, 7, 120}, {404, 9, 100}, {405, 11, 80}}};

// Choices 1 to 9 at indices 0 to 8; string resources 501-509 name the same numbers.
constexpr std::array<int16_t, 9> EYE_COUNTS{1, 3, 5, 8, 10, 15, 20, 25, 50};

}  // namespace oculix
