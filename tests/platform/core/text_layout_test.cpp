// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/text_layout.h"

#include <gtest/gtest.h>

#include "platform/core/device_context.h"

using namespace platform;

namespace {
// Every character 8 wide, lines 16 high.
const TextMeasure kFixed{[](std::string_view s) { return static_cast<int>(s.size()) * 8; }, 16, 8};

// "text@x,y|text@x,y" per line, lines joined by " / ".
std::string Describe(const TextLayout& layout) {
    std::string out;
    for (const auto& line : layout.lines) {
        if (!out.empty()) out += " / ";
        // A line holds more than one run when tabs split it. Runs carry their own x but share the
        // y of their line.
        for (size_t i = 0; i < line.runs.size(); ++i)
            out += (i ? "|" : "") + line.runs[i].text + "@" + std::to_string(line.runs[i].x) + "," +
                   std::to_string(line.y);
    }
    return out;
}
}  // namespace

TEST(TextLayout, PlacesLinesByTheFormatFlags) {
    // "abc" is 24 wide, which leaves 56 of the 80: centring adds 28 to the left edge 10 and gives
    // 38, right alignment adds 56 and gives 66. Vertically 48 - 16 leaves 32, so VCENTER lands at
    // 20 + 16 and BOTTOM at 20 + 32.
    const Rect rect{10, 20, 10 + 80, 20 + 48};  // ten characters wide, three lines high
    struct Case { const char* text; unsigned format; const char* want; };
    // "three four" is exactly ten characters, 80 wide, and still fits, so flush right it starts at
    // 10 while the 56 wide "one two" starts at 34. The expanded tab puts "b" at 74, eight
    // characters from the left edge.
    const Case cases[] = {
        {"abc", dt::LEFT | dt::SINGLELINE, "abc@10,20"},
        {"abc", dt::CENTER | dt::SINGLELINE, "abc@38,20"},
        {"abc", dt::RIGHT | dt::SINGLELINE, "abc@66,20"},
        {"abc", dt::SINGLELINE | dt::VCENTER, "abc@10,36"},
        {"abc", dt::SINGLELINE | dt::BOTTOM, "abc@10,52"},
        {"abc", dt::VCENTER, "abc@10,20"},  // vertical placement needs a single line
        {"one two three four", dt::WORDBREAK, "one two@10,20 / three four@10,36"},
        {"one two three four", dt::WORDBREAK | dt::RIGHT, "one two@34,20 / three four@10,36"},
        {"abcdefghijklm xy", dt::WORDBREAK, "abcdefghijklm@10,20 / xy@10,36"},  // a long word keeps its line
        {"a\r\nb\nc", dt::LEFT, "a@10,20 / b@10,36 / c@10,52"},
        {"a\r\nb", dt::SINGLELINE, "a\r\nb@10,20"},
        {"one two three", dt::SINGLELINE | dt::WORDBREAK, "one two three@10,20"},
        {"&Note:", dt::LEFT, "Note:@10,20"},
        {"&&x", dt::LEFT, "&x@10,20"},
        {"&Note:", dt::NOPREFIX, "&Note:@10,20"},
        {"a\tb", dt::EXPANDTABS, "a@10,20|b@74,20"},
        {"a\tb", dt::LEFT, "a\tb@10,20"},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(LayoutText(c.text, rect, c.format, kFixed)), c.want) << c.text;
}

TEST(TextLayout, UnderlinesTheCharacterAfterEachPrefix) {
    // "&x" marks index 1 of the shown text, hence x 8. "&&" becomes a plain ampersand at index 5
    // without an underline, and "&G" marks index 6, hence x 48.
    const TextLayout layout = LayoutText("E&xit &&&Go", Rect{0, 0, 200, 16}, dt::SINGLELINE, kFixed);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].runs[0].text, "Exit &Go");
    ASSERT_EQ(layout.lines[0].underlines.size(), 2u);
    EXPECT_EQ(layout.lines[0].underlines[0].x, 8);
    EXPECT_EQ(layout.lines[0].underlines[1].x, 48);
    EXPECT_EQ(layout.lines[0].underlines[1].width, 8);
}

TEST(TextLayout, BoundsAreAsWideAsTheWidestLineAndAsHighAsAllLines) {
    // Eight characters fit on a line, so the text breaks into "one two" (56 wide) and "three" (40
    // wide). The bounds follow the text, not the rectangle: narrower than its 64 and higher than
    // its 10.
    const TextLayout layout = LayoutText("one two three", Rect{5, 5, 5 + 64, 5 + 10}, dt::WORDBREAK, kFixed);
    EXPECT_EQ(layout.height, 32);
    EXPECT_EQ(layout.bounds, (Rect{5, 5, 5 + 56, 5 + 32}));
    EXPECT_EQ(LayoutText("", Rect{0, 0, 10, 10}, dt::LEFT, kFixed).height, 16);  // an empty text is one line
}
