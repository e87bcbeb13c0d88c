// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The pictures built into the program: the "EYES" sprite sheet (a 4-bit bitmap file) and icon 100
// (a PNG file).
#include <cstdint>
#include <span>

namespace oculix {

std::span<const uint8_t> EyesBitmapFile();
std::span<const uint8_t> OculixIconFile();

}  // namespace oculix
