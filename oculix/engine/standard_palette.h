// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The standard 16-colour palette in palette order, as 0x00RRGGBB.
#include <array>
#include <cstdint>

namespace oculix {

constexpr std::array<uint32_t, 16> STANDARD_PALETTE{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

}  // namespace oculix
