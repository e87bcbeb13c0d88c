// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A stand-in sprite sheet for the animation tests: each frame is a solid rectangle of its own colour
// inset in the cell (so the cell's border shows what lies beneath), with consistent masks.
#include "oculix/engine/sprite_layout.h"
#include "oculix/engine/surface.h"

namespace oculix::test {

constexpr uint32_t FRAME_COLOURS[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
constexpr Rect SHAPE{5, 3, 51, 19};  // the eye's shape within a cell

inline bool InShape(int cellX, int cellY) {
    return cellX >= SHAPE.x && cellX < SHAPE.x + SHAPE.width && cellY >= SHAPE.y && cellY < SHAPE.y + SHAPE.height;
}

inline Surface MakeTestSheet() {
    Surface sheet(SHEET_WIDTH, SHEET_HEIGHT, BLACK);
    for (int row = 0; row < 3; ++row)
        for (int y = 0; y < CELL_HEIGHT; ++y)
            for (int x = 0; x < CELL_WIDTH; ++x) {
                const bool shape = InShape(x, y);
                sheet.SetPixel(ColourCells[row].x + x, ColourCells[row].y + y, shape ? FRAME_COLOURS[row] : WHITE);
                sheet.SetPixel(LightMasks[row].x + x, LightMasks[row].y + y, shape ? WHITE : BLACK);
                sheet.SetPixel(DarkMasks[row].x + x, DarkMasks[row].y + y, shape ? BLACK : WHITE);
            }
    return sheet;
}

}  // namespace oculix::test
