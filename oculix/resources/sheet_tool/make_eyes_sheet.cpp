// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Builds the "EYES" sprite sheet from its pixel art: reads the three colour cells as text, derives
// each frame's light and dark mask from its colour cell and writes the 192 x 80 4-bit bitmap.
//
// Usage: make_eyes_sheet ART.txt OUT.bmp
//
// The art holds three blocks of 25 lines of 61 characters, separated by an empty line; one
// character per pixel in the standard palette (below). '.' and 'W' are both white: '.' is the
// background and 'W' marks white inside the eye's outline, which the tool checks is enclosed.
// A frame's shape is every pixel that is not white, and every white pixel that cannot be reached
// from the cell's border through white pixels, so that a drawn eye is opaque inside its outline.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "oculix/engine/sprite_layout.h"
#include "oculix/engine/standard_palette.h"

namespace {

using namespace oculix;

constexpr uint8_t WHITE_INDEX = 15, BLACK_INDEX = 0, GAP_INDEX = 8;
constexpr std::string_view PALETTE_CHARS = "krgybmcldRGYBMC.";  // index order

using Cell = std::array<std::array<uint8_t, CELL_WIDTH>, CELL_HEIGHT>;
using Shape = std::array<std::array<bool, CELL_WIDTH>, CELL_HEIGHT>;

struct ArtCell {
    Cell colours;
    Shape markedInside;  // the 'W' pixels
};

bool ReadArt(const char* path, std::array<ArtCell, 3>& cells) {
    std::ifstream in(path);
    std::string line;
    for (int frame = 0; frame < 3; ++frame) {
        for (int y = 0; y < CELL_HEIGHT; ++y) {
            if (!std::getline(in, line) || line.size() != CELL_WIDTH) {
                std::cerr << path << ": frame " << frame + 1 << " line " << y + 1 << " is not " << CELL_WIDTH
                          << " pixels\n";
                return false;
            }
            for (int x = 0; x < CELL_WIDTH; ++x) {
                const char c = line[x];
                const size_t index = c == 'W' ? WHITE_INDEX : PALETTE_CHARS.find(c);
                if (index == std::string_view::npos) {
                    std::cerr << path << ": unknown colour '" << c << "'\n";
                    return false;
                }
                cells[frame].colours[y][x] = static_cast<uint8_t>(index);
                cells[frame].markedInside[y][x] = c == 'W';
            }
        }
        std::getline(in, line);  // the empty line between frames
    }
    return true;
}

// Flood from the border through white; whatever white stays unreached is enclosed.
Shape DeriveShape(const Cell& colours) {
    Shape outside{};
    std::vector<std::pair<int, int>> pending;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= CELL_WIDTH || y >= CELL_HEIGHT) return;
        if (outside[y][x] || colours[y][x] != WHITE_INDEX) return;
        outside[y][x] = true;
        pending.emplace_back(x, y);
    };
    for (int x = 0; x < CELL_WIDTH; ++x) visit(x, 0), visit(x, CELL_HEIGHT - 1);
    for (int y = 0; y < CELL_HEIGHT; ++y) visit(0, y), visit(CELL_WIDTH - 1, y);
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
    }
    Shape shape{};
    for (int y = 0; y < CELL_HEIGHT; ++y)
        for (int x = 0; x < CELL_WIDTH; ++x) shape[y][x] = !outside[y][x];
    return shape;
}

void Put16(std::vector<uint8_t>& out, uint32_t v) { out.push_back(v & 0xFF), out.push_back(v >> 8 & 0xFF); }
void Put32(std::vector<uint8_t>& out, uint32_t v) { Put16(out, v & 0xFFFF), Put16(out, v >> 16); }

std::vector<uint8_t> EncodeBitmap(const std::vector<std::vector<uint8_t>>& pixels) {
    const uint32_t rowBytes = SHEET_WIDTH / 2, paletteBytes = 16 * 4;
    const uint32_t pixelOffset = 14 + 40 + paletteBytes, imageBytes = rowBytes * SHEET_HEIGHT;
    std::vector<uint8_t> out{'B', 'M'};
    Put32(out, pixelOffset + imageBytes), Put32(out, 0), Put32(out, pixelOffset);
    Put32(out, 40), Put32(out, SHEET_WIDTH), Put32(out, SHEET_HEIGHT), Put16(out, 1), Put16(out, 4);
    Put32(out, 0), Put32(out, imageBytes), Put32(out, 2835), Put32(out, 2835), Put32(out, 16), Put32(out, 16);
    for (uint32_t rgb : STANDARD_PALETTE) Put32(out, rgb);  // stored as blue, green, red, 0
    for (int y = SHEET_HEIGHT - 1; y >= 0; --y)
        for (int x = 0; x < SHEET_WIDTH; x += 2) out.push_back(static_cast<uint8_t>(pixels[y][x] << 4 | pixels[y][x + 1]));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_eyes_sheet ART.txt OUT.bmp\n";
        return 2;
    }
    std::array<ArtCell, 3> cells;
    if (!ReadArt(argv[1], cells)) return 1;

    std::vector<std::vector<uint8_t>> sheet(SHEET_HEIGHT, std::vector<uint8_t>(SHEET_WIDTH, GAP_INDEX));
    for (int row = 0; row < 3; ++row) {
        const Shape shape = DeriveShape(cells[row].colours);
        for (int y = 0; y < CELL_HEIGHT; ++y)
            for (int x = 0; x < CELL_WIDTH; ++x) {
                if (cells[row].markedInside[y][x] && !shape[y][x]) {
                    std::cerr << argv[1] << ": frame " << row + 1 << " has 'W' at " << x << "," << y
                              << " outside the outline\n";
                    return 1;
                }
                sheet[ColourCells[row].y + y][ColourCells[row].x + x] = cells[row].colours[y][x];
                sheet[LightMasks[row].y + y][LightMasks[row].x + x] = shape[y][x] ? WHITE_INDEX : BLACK_INDEX;
                sheet[DarkMasks[row].y + y][DarkMasks[row].x + x] = shape[y][x] ? BLACK_INDEX : WHITE_INDEX;
            }
    }
    const std::vector<uint8_t> file = EncodeBitmap(sheet);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return out ? 0 : 1;
}
