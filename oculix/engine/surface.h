// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A 32-bit pixel surface with the three raster operations the eyes are drawn with.
// Pixels are 0xFFRRGGBB: black is all zeros and white all ones in the colour bits, and the constant
// top byte survives every operation, so the memory can be shown directly as an RGB32 image.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace oculix {

constexpr uint32_t BLACK = 0xFF000000u;
constexpr uint32_t WHITE = 0xFFFFFFFFu;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, uint32_t fill = BLACK);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }
    uint32_t* Row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    const uint32_t* Row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, uint32_t value) { Row(y)[x] = value; }
    uint32_t* Bits() { return m_pixels.data(); }
    const uint32_t* Bits() const { return m_pixels.data(); }

    // Fills a rectangle, clipped to the surface.
    void Fill(Rect area, uint32_t value);
    // Gives the memory back; the surface is then empty.
    void Release();

    // While recording, every write through Fill or BitBlt notes its clipped rectangle, so that a
    // window can repaint exactly what changed.
    void RecordTouches(bool on) { m_recording = on; }
    std::vector<Rect> TakeTouched();
    void NoteTouched(const Rect& area) {
        if (m_recording) m_touched.push_back(area);
    }

private:
    int m_width = 0, m_height = 0;
    std::vector<uint32_t> m_pixels;
    bool m_recording = false;
    std::vector<Rect> m_touched;
};

enum RasterOp { SRCCOPY, SRCPAINT, SRCAND };

// Combines the width x height rectangle of src at (srcX, srcY) into dst at (x, y). The rectangle is
// clipped to both surfaces, so a blit partly or wholly outside either touches only what lies inside.
void BitBlt(Surface& dst, int x, int y, int width, int height, const Surface& src, int srcX, int srcY,
            RasterOp op);

// The three blits that compose a sprite over what lies below it: src with SRCCOPY, then paint with
// SRCPAINT, then mask with SRCAND, all onto the same width x height rectangle of dst at (x, y). Where
// none of them is clipped they run as one pass, which saves two trips over dst.
void BitBltCopyPaintAnd(Surface& dst, int x, int y, int width, int height, const Surface& src, int srcX, int srcY,
                        const Surface& paint, int paintX, int paintY, const Surface& mask, int maskX, int maskY);

}  // namespace oculix
