// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Where the three frames lie on the "EYES" sprite sheet, in each of their three forms.
#include <array>

namespace oculix {

constexpr int CELL_WIDTH = 61;
constexpr int CELL_HEIGHT = 25;
constexpr int SHEET_WIDTH = 192;
constexpr int SHEET_HEIGHT = 80;

struct CellOrigin {
    int x, y;
};

// Index 0, 1, 2 are the rows of frames 1, 2 and 3.
constexpr std::array<CellOrigin, 3> ColourCells{{{1, 1}, {1, 27}, {1, 53}}};
constexpr std::array<CellOrigin, 3> LightMasks{{{64, 1}, {64, 27}, {64, 53}}};
constexpr std::array<CellOrigin, 3> DarkMasks{{{128, 1}, {128, 27}, {128, 53}}};

// The sheet row of a frame: 1 and 3 have their own, any other value uses row 2.
constexpr int SpriteRow(int frame) { return frame == 1 ? 0 : frame == 3 ? 2 : 1; }

}  // namespace oculix
