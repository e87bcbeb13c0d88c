// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/engine/bitmap_file.h"

#include <array>

namespace oculix {
namespace {

constexpr size_t FILE_HEADER_SIZE = 14;
constexpr uint32_t BI_RGB = 0;

uint32_t Read32(std::span<const uint8_t> bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}
uint16_t Read16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

std::optional<Surface> DecodeBitmap(std::span<const uint8_t> file) {
    // The fixed fields read below end at byte 50, so the 54-byte minimum (14 + 40) must be checked
    // before any Read call.
    if (file.size() < FILE_HEADER_SIZE + 40 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
    const uint32_t pixelOffset = Read32(file, 10);
    const uint32_t infoSize = Read32(file, FILE_HEADER_SIZE);
    const auto width = static_cast<int32_t>(Read32(file, FILE_HEADER_SIZE + 4));
    const auto signedHeight = static_cast<int32_t>(Read32(file, FILE_HEADER_SIZE + 8));
    const uint16_t bitsPerPixel = Read16(file, FILE_HEADER_SIZE + 14);
    const uint32_t compression = Read32(file, FILE_HEADER_SIZE + 16);
    uint32_t coloursUsed = Read32(file, FILE_HEADER_SIZE + 32);
    // A zero count means the full palette of 16 colours for 4-bit pixels.
    if (coloursUsed == 0) coloursUsed = 16;
    const int32_t height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (infoSize < 40 || bitsPerPixel != 4 || compression != BI_RGB || coloursUsed > 16) return std::nullopt;
    if (width <= 0 || height <= 0 || width > 0x4000 || height > 0x4000) return std::nullopt;

    // Starting after infoSize bytes, not after a fixed 40, lets longer info headers through.
    const size_t paletteAt = FILE_HEADER_SIZE + infoSize;
    if (paletteAt + 4 * coloursUsed > file.size()) return std::nullopt;
    std::array<uint32_t, 16> palette{};
    for (uint32_t i = 0; i < coloursUsed; ++i) {
        const size_t at = paletteAt + 4 * i;  // blue, green, red, reserved
        palette[i] = BLACK | file[at + 2] << 16 | file[at + 1] << 8 | file[at];
    }

    // Stored rows are padded to whole 4-byte units: 61 pixels need 244 bits, giving 275 / 32 = 8
    // units, or 32 bytes.
    const size_t rowBytes = (static_cast<size_t>(width) * 4 + 31) / 32 * 4;
    // The offset is compared first so that the subtraction cannot wrap below zero.
    if (pixelOffset > file.size() || rowBytes * height > file.size() - pixelOffset) return std::nullopt;
    Surface picture(width, height);
    for (int y = 0; y < height; ++y) {
        // A positive height means rows stored bottom up: with height 80, y 0 reads stored row 79.
        const int storedRow = signedHeight < 0 ? y : height - 1 - y;
        const uint8_t* row = file.data() + pixelOffset + rowBytes * storedRow;
        for (int x = 0; x < width; ++x) {
            // The high half of a byte is the left pixel: 0x5A gives index 5, then 10.
            const uint8_t index = x % 2 ? row[x / 2] & 0x0F : row[x / 2] >> 4;
            picture.SetPixel(x, y, palette[index]);
        }
    }
    return picture;
}

}  // namespace oculix
