// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/resources/pictures.h"

#include <cstddef>

extern const unsigned char EyesBitmapData[];
extern const std::size_t EyesBitmapData_size;
extern const unsigned char OculixIconData[];
extern const std::size_t OculixIconData_size;

namespace oculix {

std::span<const uint8_t> EyesBitmapFile() { return {EyesBitmapData, EyesBitmapData_size}; }
std::span<const uint8_t> OculixIconFile() { return {OculixIconData, OculixIconData_size}; }

}  // namespace oculix
