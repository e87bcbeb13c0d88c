// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/engine/surface.h"

#include <gtest/gtest.h>

using namespace oculix;

TEST(Surface, RasterOperationsCombinePixelValues) {
    struct Case { RasterOp op; uint32_t want; };
    const Case cases[] = {{SRCCOPY, 0xFF0F0F0Fu}, {SRCPAINT, 0xFF3F3F0Fu}, {SRCAND, 0xFF0C0000u}};
    for (const auto& c : cases) {
        Surface dst(2, 2, 0xFF3C3000u);
        const Surface src(2, 2, 0xFF0F0F0Fu);
        BitBlt(dst, 0, 0, 2, 2, src, 0, 0, c.op);
        EXPECT_EQ(dst.Pixel(1, 1), c.want) << c.op;
    }
    // White and black are the identities the masks rely on.
    Surface dst(1, 1, 0xFF123456u);
    BitBlt(dst, 0, 0, 1, 1, Surface(1, 1, BLACK), 0, 0, SRCPAINT);
    BitBlt(dst, 0, 0, 1, 1, Surface(1, 1, WHITE), 0, 0, SRCAND);
    EXPECT_EQ(dst.Pixel(0, 0), 0xFF123456u);
}

TEST(Surface, BlitClipsToBothSurfacesAndRecordsOnlyWhatItWrote) {
    struct Case { int x, y, w, h, srcX, srcY; Rect touched; };
    // dst is 10 x 8, src is 4 x 4; every case writes only the overlap.
    const Case cases[] = {
        {-2, -1, 4, 4, 0, 0, {0, 0, 2, 3}},    // off the top-left of dst
        {8, 6, 4, 4, 0, 0, {8, 6, 2, 2}},      // off the bottom-right of dst
        {3, 3, 4, 4, 2, 1, {3, 3, 2, 3}},      // source rectangle runs past src
        {3, 3, 4, 4, -3, -2, {6, 5, 1, 2}},    // source starts before src
        {0, 0, 61, 25, 0, 0, {0, 0, 4, 4}},    // a cell-sized blit from a small source
        {20, 0, 4, 4, 0, 0, {}},               // wholly outside dst
        {0, 0, 4, 4, 9, 0, {}},                // wholly outside src
    };
    for (const auto& c : cases) {
        Surface dst(10, 8, BLACK);
        const Surface src(4, 4, WHITE);
        dst.RecordTouches(true);
        BitBlt(dst, c.x, c.y, c.w, c.h, src, c.srcX, c.srcY, SRCCOPY);
        const auto touched = dst.TakeTouched();
        if (c.touched.IsEmpty()) {
            EXPECT_TRUE(touched.empty()) << c.x << "," << c.y;
        } else {
            ASSERT_EQ(touched.size(), 1u);
            EXPECT_EQ(touched[0], c.touched) << c.x << "," << c.y;
        }
        int white = 0;
        for (int y = 0; y < dst.Height(); ++y)
            for (int x = 0; x < dst.Width(); ++x) white += dst.Pixel(x, y) == WHITE;
        EXPECT_EQ(white, c.touched.width * c.touched.height) << c.x << "," << c.y;
    }
}

TEST(Surface, FillClipsAndRecordingIsOptIn) {
    Surface s(4, 4, BLACK);
    s.Fill({-1, 2, 10, 10}, WHITE);
    EXPECT_TRUE(s.TakeTouched().empty());
    EXPECT_EQ(s.Pixel(0, 1), BLACK);
    EXPECT_EQ(s.Pixel(3, 3), WHITE);
    s.RecordTouches(true);
    s.Fill({1, 1, 2, 2}, BLACK);
    EXPECT_EQ(s.TakeTouched(), (std::vector<Rect>{{1, 1, 2, 2}}));
    EXPECT_TRUE(s.TakeTouched().empty());
}

TEST(Surface, CopyPaintAndEqualsItsThreeBlits) {
    // Every pixel different, so that a wrong row, column or source shows.
    auto pattern = [](int width, int height, uint32_t seed) {
        Surface s(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) s.SetPixel(x, y, 0xFF000000u | ((seed + x * 40503u + y * 9973u) * 2654435761u >> 8));
        return s;
    };
    struct Case { int screenW, screenH, sheetW, sheetH, x, y; };
    const Case cases[] = {
        {200, 100, 192, 80, 37, 50},  // wholly inside: one pass
        {200, 100, 192, 80, 150, 80},  // past the screen's edge
        {40, 20, 192, 80, 0, 0},      // a screen smaller than a cell
        {200, 100, 0, 0, 5, 5},       // no sheet
    };
    for (const auto& c : cases) {
        const Surface screen = pattern(c.screenW, c.screenH, 1), sheet = pattern(c.sheetW, c.sheetH, 2);
        Surface threeBlits = pattern(61, 25, 3), onePass = threeBlits;
        BitBlt(threeBlits, 0, 0, 61, 25, screen, c.x, c.y, SRCCOPY);
        BitBlt(threeBlits, 0, 0, 61, 25, sheet, 64, 27, SRCPAINT);
        BitBlt(threeBlits, 0, 0, 61, 25, sheet, 1, 27, SRCAND);
        BitBltCopyPaintAnd(onePass, 0, 0, 61, 25, screen, c.x, c.y, sheet, 64, 27, sheet, 1, 27);
        int differing = 0;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 61; ++x) differing += onePass.Pixel(x, y) != threeBlits.Pixel(x, y);
        EXPECT_EQ(differing, 0) << c.screenW << "x" << c.screenH << " at " << c.x << "," << c.y;
    }
}
