// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading an uncompressed 4-bit Windows bitmap file (.bmp) into a surface.
#include <cstdint>
#include <optional>
#include <span>

#include "oculix/engine/surface.h"

namespace oculix {

// The picture, or nothing when the bytes are not a whole uncompressed 4-bit bitmap.
std::optional<Surface> DecodeBitmap(std::span<const uint8_t> file);

}  // namespace oculix
