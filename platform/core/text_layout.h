// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Where draw-text puts each piece of a text: line breaking, alignment, tab stops and "&" prefixes,
// computed from a width measure so that any device can draw or measure the same way.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

struct TextRun {
    std::string text;  // Windows-1252 bytes, prefixes removed; tabs only when they are not expanded
    int x = 0;
};

struct TextUnderline {
    int x = 0, width = 0;
};

struct TextLine {
    int y = 0;  // top of the line
    std::vector<TextRun> runs;
    std::vector<TextUnderline> underlines;  // the characters that followed an "&"
};

struct TextLayout {
    std::vector<TextLine> lines;
    Rect bounds;     // what CALCRECT gives: left and top kept, as wide as the widest line
    int height = 0;  // of all lines
};

struct TextMeasure {
    std::function<int(std::string_view)> width;  // advance of a run without tabs
    int lineHeight = 0;
    int aveCharWidth = 0;  // tab stops are eight of these apart
};

TextLayout LayoutText(std::string_view text, const Rect& rect, unsigned format, const TextMeasure& measure);

}  // namespace platform
