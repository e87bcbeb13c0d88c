/*
 * Exposes the bitmap bytes defined elsewhere as a span, without copying them.
 */
#include "oculix/resources/eyes_bitmap.h"

#include <cstddef>

extern const unsigned char EyesBitmapData[];
extern const std::size_t EyesBitmapData_size;

namespace oculix {

std::span<const uint8_t> EyesBitmapFile() { return {EyesBitmapData, EyesBitmapData_size}; }

}  // namespace oculix
