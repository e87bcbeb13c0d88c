// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The built-in sprite sheet: its layout and the consistency of each frame's masks with its picture.
#include <gtest/gtest.h>

#include "oculix/engine/bitmap_file.h"
#include "oculix/engine/sprite_layout.h"
#include "oculix/resources/pictures.h"

using namespace oculix;

TEST(EyesSheet, MasksAreInverseAndCoverEveryColouredPixel) {
    const auto sheet = DecodeBitmap(EyesBitmapFile());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->Width(), SHEET_WIDTH);
    ASSERT_EQ(sheet->Height(), SHEET_HEIGHT);
    for (int row = 0; row < 3; ++row) {
        int shapePixels = 0, whiteInside = 0;
        for (int y = 0; y < CELL_HEIGHT; ++y)
            for (int x = 0; x < CELL_WIDTH; ++x) {
                const uint32_t colour = sheet->Pixel(ColourCells[row].x + x, ColourCells[row].y + y);
                const uint32_t light = sheet->Pixel(LightMasks[row].x + x, LightMasks[row].y + y);
                const uint32_t dark = sheet->Pixel(DarkMasks[row].x + x, DarkMasks[row].y + y);
                ASSERT_TRUE(light == WHITE || light == BLACK) << row << ": " << x << "," << y;
                ASSERT_EQ(dark, light == WHITE ? BLACK : WHITE) << row << ": " << x << "," << y;
                if (colour != WHITE) {
                    ASSERT_EQ(light, WHITE) << row << ": " << x << "," << y;
                }
                shapePixels += light == WHITE;
                whiteInside += light == WHITE && colour == WHITE;
            }
        // An eye is most of its cell and never the whole of it.
        EXPECT_GT(shapePixels, CELL_WIDTH * CELL_HEIGHT / 4) << row;
        EXPECT_LT(shapePixels, CELL_WIDTH * CELL_HEIGHT) << row;
        // The open eye's white lies inside the shape, so it stays opaque on the screen.
        if (row < 2) {
            EXPECT_GT(whiteInside, 40) << row;
        }
    }
}

TEST(EyesSheet, DamagedFilesAreRefused) {
    const auto file = EyesBitmapFile();
    std::vector<uint8_t> bytes(file.begin(), file.end());
    EXPECT_FALSE(DecodeBitmap(std::span(bytes).first(bytes.size() - 1)));  // cut short
    auto wrongDepth = bytes;
    wrongDepth[28] = 8;
    EXPECT_FALSE(DecodeBitmap(wrongDepth));
    auto notBitmap = bytes;
    notBitmap[0] = 'X';
    EXPECT_FALSE(DecodeBitmap(notBitmap));
    EXPECT_FALSE(DecodeBitmap({}));
}
