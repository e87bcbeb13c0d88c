// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/true_color_image.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace oculix {
namespace {

// The 256 values of an 8-bit channel in the bits of mask, rounded to the nearest.
void FillChannel(unsigned long mask, unsigned long (&table)[256]) {
    // A mask of 0xF800 gives shift 11 and top 31, so c = 128 becomes (3968 + 127) / 255 = 16,
    // stored as 0x8000. An empty mask gets shift 0, because countr_zero would return the full
    // width, an invalid shift.
    const int shift = mask ? std::countr_zero(mask) : 0;
    const unsigned long top = mask >> shift;
    for (unsigned long c = 0; c < 256; ++c) table[c] = (c * top + 127) / 255 << shift;
}

constexpr int NativeByteOrder() { return std::endian::native == std::endian::little ? LSBFirst : MSBFirst; }

}  // namespace

std::unique_ptr<TrueColorImage> TrueColorImage::Create(Display* display, Visual* visual, int depth,
                                                       Surface& surface) {
    if (visual->c_class != TrueColor) return nullptr;
    // With no data and 0 bytes per line, Xlib works out the row length itself, padded to 32 bits;
    // the constructor supplies the pixels.
    XImage* image = XCreateImage(display, visual, depth, ZPixmap, 0, nullptr, surface.Width(), surface.Height(), 32, 0);
    if (!image) return nullptr;
    // Only when both the pixel size and all three masks match can the surface's memory serve as
    // the image.
    const bool same = image->bits_per_pixel == 32 && visual->red_mask == 0xFF0000 &&
                      visual->green_mask == 0x00FF00 && visual->blue_mask == 0x0000FF;
    return std::unique_ptr<TrueColorImage>(new TrueColorImage(image, surface, *visual, same));
}

TrueColorImage::TrueColorImage(XImage* image, Surface& surface, const Visual& visual, bool sharesPixels)
    : m_image(image), m_surface(surface), m_sharesPixels(sharesPixels) {
    // The pixels are written as native words; Xlib reorders the bytes for the server if needed.
    m_image->byte_order = NativeByteOrder();
    if (m_sharesPixels) {
        // Rows are taken to follow each other without gaps, four bytes per pixel.
        m_image->bytes_per_line = surface.Width() * 4;
        m_image->data = reinterpret_cast<char*>(surface.Bits());
        return;
    }
    m_pixels.resize(static_cast<size_t>(m_image->bytes_per_line) * surface.Height());
    m_image->data = m_pixels.data();
    FillChannel(visual.red_mask, m_red);
    FillChannel(visual.green_mask, m_green);
    FillChannel(visual.blue_mask, m_blue);
}

TrueColorImage::~TrueColorImage() {
    // XDestroyImage would free the data as well as the structure, so the pointer is cleared first.
    m_image->data = nullptr;  // the surface or m_pixels owns them
    XDestroyImage(m_image);
}

// Updates only the pixels inside the area; the rest of m_pixels keeps what earlier calls
// converted. The returned image stays owned by this object, so callers must not destroy it.
XImage* TrueColorImage::Convert(const Rect& area) {
    if (m_sharesPixels) return m_image;
    // Clips to the surface: x = -5 with width 20 converts columns 0 to 14. An area wholly outside
    // leaves the loops empty.
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, m_surface.Width());
    const int bottom = std::min(area.y + area.height, m_surface.Height());
    for (int y = top; y < bottom; ++y) {
        const uint32_t* from = m_surface.Row(y);
        char* line = m_image->data + static_cast<size_t>(y) * m_image->bytes_per_line;
        for (int x = left; x < right; ++x) {
            const uint32_t c = from[x];
            // With 5-6-5 masks, 0xFF8000 gives 0xF800 for red, 32 << 5 = 0x0400 for green and 0
            // for blue, together 0xFC00.
            const unsigned long pixel = m_red[c >> 16 & 0xFF] | m_green[c >> 8 & 0xFF] | m_blue[c & 0xFF];
            switch (m_image->bits_per_pixel) {
            case 32: {
                const auto word = static_cast<uint32_t>(pixel);
                std::memcpy(line + x * 4, &word, 4);
                break;
            }
            case 16: {
                const auto word = static_cast<uint16_t>(pixel);
                std::memcpy(line + x * 2, &word, 2);
                break;
            }
            // Other pixel sizes, such as packed 24 bits, go through Xlib's slower but general
            // routine.
            default: XPutPixel(m_image, x, y, pixel);
            }
        }
    }
    return m_image;
}

}  // namespace oculix
