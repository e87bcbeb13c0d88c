#pragma once
// The "EYES" sprite sheet as built into the program: the bytes of a 4-bit bitmap file.
#include <cstdint>
#include <span>

namespace oculix {

std::span<const uint8_t> EyesBitmapFile();

}  // namespace oculix
