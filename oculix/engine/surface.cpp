// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/engine/surface.h"

#include <algorithm>
#include <cstring>

namespace oculix {

// Negative sizes become 0. The pixel count can use the two members because they are declared, and
// so initialised, before m_pixels.
Surface::Surface(int width, int height, uint32_t fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height, fill) {}

void Surface::Fill(Rect area, uint32_t value) {
    // On a surface 100 pixels wide, x -10 with width 30 fills columns 0 to 19.
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, m_width), bottom = std::min(area.y + area.height, m_height);
    if (left >= right || top >= bottom) return;
    for (int y = top; y < bottom; ++y) std::fill(Row(y) + left, Row(y) + right, value);
    NoteTouched({left, top, right - left, bottom - top});
}

void Surface::Release() {
    m_width = m_height = 0;
    // Swapping with a temporary gives up the storage, which clear() would keep as capacity.
    std::vector<uint32_t>().swap(m_pixels);
    m_touched.clear();
}

// The swap empties the list, so each call returns only what was noted since the one before;
// recording itself goes on.
std::vector<Rect> Surface::TakeTouched() {
    std::vector<Rect> touched;
    touched.swap(m_touched);
    return touched;
}

namespace {

// Eight pixels at a time in vector registers: AVX2 where the processor has it, two SSE registers
// elsewhere. The rows of a cell are too short for the compiler's own vectoriser to pay off at -O2.
using Pixels8 = uint32_t __attribute__((vector_size(32)));

// op is a template parameter, so the operation is chosen at compile time, and T lets one body
// serve both blocks of eight pixels and single ones.
template <RasterOp op, typename T>
inline void Apply(T& d, const T& s) {
    static_assert(op == SRCPAINT || op == SRCAND);
    if constexpr (op == SRCPAINT) d |= s;
    else d &= s;
}

template <RasterOp op>
inline void CombineRow(uint32_t* d, const uint32_t* s, int width) {
    int i = 0;
    // A 61-pixel row takes seven blocks and then five single pixels. memcpy does the loads and
    // stores because row addresses need not be 32-byte aligned.
    for (; i + 8 <= width; i += 8) {
        Pixels8 a, b;
        std::memcpy(&a, d + i, sizeof a);
        std::memcpy(&b, s + i, sizeof b);
        Apply<op>(a, b);
        std::memcpy(d + i, &a, sizeof a);
    }
    for (; i < width; ++i) Apply<op>(d[i], s[i]);
}

// The compiler builds one version for each listed target, and the processor decides at run time
// which is used. The rectangle must already be clipped to both surfaces, as rows are addressed
// directly.
__attribute__((target_clones("avx2", "default")))
void CombineRows(Surface& dst, int x, int y, const Surface& src, int srcX, int srcY, int width, int height,
                 RasterOp op) {
    for (int row = 0; row < height; ++row) {
        uint32_t* d = dst.Row(y + row) + x;
        const uint32_t* s = src.Row(srcY + row) + srcX;
        switch (op) {
        case SRCCOPY: std::memcpy(d, s, static_cast<size_t>(width) * sizeof *d); break;  // the C library's best copy
        case SRCPAINT: CombineRow<SRCPAINT>(d, s, width); break;
        case SRCAND: CombineRow<SRCAND>(d, s, width); break;
        }
    }
}

inline void CopyPaintAndRow(uint32_t* d, const uint32_t* s, const uint32_t* p, const uint32_t* m, int width) {
    int i = 0;
    for (; i + 8 <= width; i += 8) {
        Pixels8 a, b, c;
        std::memcpy(&a, s + i, sizeof a);
        std::memcpy(&b, p + i, sizeof b);
        std::memcpy(&c, m + i, sizeof c);
        // A white paint pixel yields the mask pixel; a black paint pixel with a white mask pixel
        // keeps the source.
        a = (a | b) & c;
        std::memcpy(d + i, &a, sizeof a);
    }
    for (; i < width; ++i) d[i] = (s[i] | p[i]) & m[i];
}

// Keeps a reference, so the surface must outlive it. Row counts from the top of the rectangle, not
// of the surface.
struct Source {
    const Surface& surface;
    int x, y;
    const uint32_t* Row(int row) const { return surface.Row(y + row) + x; }
};

__attribute__((target_clones("avx2", "default")))
void CopyPaintAndRows(Surface& dst, int x, int y, int width, int height, Source src, Source paint, Source mask) {
    for (int row = 0; row < height; ++row)
        CopyPaintAndRow(dst.Row(y + row) + x, src.Row(row), paint.Row(row), mask.Row(row), width);
}

// Reaching the far edge still counts as inside: x 39 with width 61 fits a surface 100 wide.
bool Holds(const Surface& surface, int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && x + width <= surface.Width() && y + height <= surface.Height();
}

// Shrinks one axis of the blit so that both the destination and the source span lie inside.
bool ClipAxis(int& dst, int& src, int& length, int dstLimit, int srcLimit) {
    // Both spans move by the same skip so that their pixels stay paired. With dst -5, src 64 and
    // length 61, five are skipped: dst 0, src 69, length 56.
    const int skip = std::max({0, -dst, -src});
    dst += skip;
    src += skip;
    length -= skip;
    length = std::min({length, dstLimit - dst, srcLimit - src});
    return length > 0;
}

}  // namespace

void BitBlt(Surface& dst, int x, int y, int width, int height, const Surface& src, int srcX, int srcY,
            RasterOp op) {
    // ClipAxis adjusts these by-value parameters in place, so the rows combined and the rectangle
    // noted below are the clipped ones.
    if (!ClipAxis(x, srcX, width, dst.Width(), src.Width())) return;
    if (!ClipAxis(y, srcY, height, dst.Height(), src.Height())) return;
    CombineRows(dst, x, y, src, srcX, srcY, width, height, op);
    dst.NoteTouched({x, y, width, height});
}

void BitBltCopyPaintAnd(Surface& dst, int x, int y, int width, int height, const Surface& src, int srcX, int srcY,
                        const Surface& paint, int paintX, int paintY, const Surface& mask, int maskX, int maskY) {
    const bool unclipped = width > 0 && height > 0 && Holds(dst, x, y, width, height) &&
                           Holds(src, srcX, srcY, width, height) && Holds(paint, paintX, paintY, width, height) &&
                           Holds(mask, maskX, maskY, width, height);
    // Each layer may be clipped differently by its own source, so here they go through BitBlt one
    // by one. While recording, that notes one rectangle for each blit that draws, instead of the
    // single one below.
    if (!unclipped) {
        BitBlt(dst, x, y, width, height, src, srcX, srcY, SRCCOPY);
        BitBlt(dst, x, y, width, height, paint, paintX, paintY, SRCPAINT);
        BitBlt(dst, x, y, width, height, mask, maskX, maskY, SRCAND);
        return;
    }
    CopyPaintAndRows(dst, x, y, width, height, {src, srcX, srcY}, {paint, paintX, paintY}, {mask, maskX, maskY});
    dst.NoteTouched({x, y, width, height});
}

}  // namespace oculix
