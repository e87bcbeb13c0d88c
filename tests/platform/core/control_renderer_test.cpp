// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/control_renderer.h"

#include "platform/core/dialog_template.h"
#include "platform/core/recording_dc.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Checks how RenderControls prints dialog controls by comparing the calls that a RecordingDC has
// noted. A control's rectangle in screen pixels is scaled by the ratio of printer to screen
// character cell, then moved by a margin of ten character widths and five line heights. Its class
// and style decide what is drawn. With this cell and the recorder's own, x and y double and both
// margins are 80.
constexpr FontCell kScreen{4, 8};  // with the recorder's printer cell of 8 x 16: twice as large

// Adds the visible bit to every style, since a control without it is not drawn at all.
ControlFacts Control(std::string cls, uint32_t style, std::string text, Rect rect, int check = 0) {
    return {std::move(cls), style | ws::VISIBLE, std::move(text), check, rect};
}

// The recorded calls that draw, without the selections around them.
std::vector<std::string> Drawn(const RecordingDC& dc) {
    // Selections are left out so that the expected lists hold only marks, frames and texts, in the
    // order they are drawn.
    std::vector<std::string> out;
    for (const RecordedCall& call : dc.Calls())
        if (call.name != "SelectPen" && call.name != "SelectBrush") out.push_back(call.ToString());
    return out;
}

std::vector<std::string> Render(const ControlFacts& control, FontCell screen = kScreen) {
    RecordingDC dc;
    RenderControls(dc, {control}, screen);
    return Drawn(dc);
}
}  // namespace

TEST(StripMnemonic, RemovesTheFirstAmpersandAndKeepsTheLength) {
    struct Case { std::string text, after; int count; };
    // The text keeps its length by a blank at the end, and the count leaves that blank out:
    // "&Note:" becomes "Note: " with 5.
    const Case cases[] = {
        {"&Note:", "Note: ", 5},
        {"Task:", "Task:", 5},
        {"A&&B", "A&B ", 3},  // only the first goes; the second is left to the drawing
        {"", "", 0},
    };
    for (const auto& c : cases) {
        // A copy, because the function changes the text it is given.
        std::string text = c.text;
        EXPECT_EQ(StripMnemonic(text), c.count) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
}

TEST(RenderControls, ScalesFromTheScreenCellRoundingUpAndAddsTheMargin) {
    RecordingDC dc;
    // Here a line is 46 high and a character 25 wide on average, which makes the margins 10 * 25 =
    // 250 and 5 * 46 = 230.
    dc.SetTextMetrics({46, 36, 10, 0, 0, 25, 50});
    RenderControls(dc, {Control("STATIC", ss::LEFT, "Date:", {35, 57, 174, 80})}, {7, 13});
    const auto texts = dc.Calls("DrawText");
    ASSERT_EQ(texts.size(), 1u);
    // The left edge is exact, 35 * 25 / 7 = 125. The others round up: 57 * 46 / 13 = 201.7 gives
    // 202, 174 * 25 / 7 = 621.4 gives 622, and 80 * 46 / 13 = 283.1 gives 284.
    EXPECT_EQ(texts[0].args, (std::vector<int>{125 + 250, 202 + 230, 622 + 250, 284 + 230, int(dt::WORDBREAK)}));
}

TEST(RenderControls, EachKindOfControlPrintsAsItShows) {
    const Rect place{0, 0, 40, 16};  // on paper (80, 80)-(160, 112)
    const uint32_t radio = bs::AUTORADIOBUTTON, check = bs::AUTOCHECKBOX;
    struct Case { const char* what; ControlFacts control; std::vector<std::string> want; };
    // A mark is 12 by 12 and centred in the height: the control spans 80 to 112, the mark 90 to
    // 102. The dot lies 3 inside the circle. The fourth number of a text is followed by its
    // DrawText flags: 32 is a single line, 16 word wrap, 2 right-aligned and 2048 no prefixes. So
    // 18 is a wrapped, right-aligned label and 2080 a one-line field whose "&" is kept. The group
    // box frame starts at 85, which is 80 plus a third of the line height 16.
    const Case cases[] = {
        {"unchecked round button: an empty circle, the text after it",
         Control("button", radio, "&Urgent", place),
         {"Ellipse(82, 90, 94, 102)", "DrawText(100, 88, 160, 104, 32, \"Urgent\")"}},
        {"checked round button: a dot inside",
         Control("Button", radio, "&Urgent", place, 1),
         {"Ellipse(82, 90, 94, 102)", "Ellipse(85, 93, 91, 99)", "DrawText(100, 88, 160, 104, 32, \"Urgent\")"}},
        {"checked but disabled round button: empty",
         Control("BUTTON", radio | ws::DISABLED, "Urgent", place, 1),
         {"Ellipse(82, 90, 94, 102)", "DrawText(100, 88, 160, 104, 32, \"Urgent\")"}},
        {"text on the left: the mark at the right end",
         Control("BUTTON", bs::RADIOBUTTON | bs::LEFTTEXT, "Left", place),
         {"Ellipse(146, 90, 158, 102)", "DrawText(80, 88, 140, 104, 32, \"Left\")"}},
        {"checked box: a cross",
         Control("BUTTON", check, "Done", place, 1),
         {"FrameRect(82, 90, 94, 102, 0, 0)", "MoveTo(82, 90)", "LineTo(94, 102)", "MoveTo(82, 101)",
          "LineTo(94, 90)", "DrawText(100, 88, 160, 104, 32, \"Done\")"}},
        {"indeterminate box: empty",
         Control("BUTTON", bs::AUTO3STATE, "Done", place, 2),
         {"FrameRect(82, 90, 94, 102, 0, 0)", "DrawText(100, 88, 160, 104, 32, \"Done\")"}},
        {"push button: nothing, not even its text", Control("BUTTON", bs::DEFPUSHBUTTON, "OK", place), {}},
        {"group box: the frame from a third of a line down, the caption over it",
         Control("BUTTON", bs::GROUPBOX, "&Priority:", {0, 0, 60, 40}),
         {"FrameRect(80, 85, 200, 160, 0, 0)", "DrawText(88, 80, 168, 96, 32, \"Priority:\")"}},
        {"label: the mnemonic's \"&\" is not printed",
         Control("STATIC", ss::RIGHT, "&Note:", place), {"DrawText(80, 80, 160, 112, 18, \"Note:\")"}},
        {"label without prefixes: printed whole",
         Control("STATIC", ss::LEFT | ss::NOPREFIX, "R&D", place), {"DrawText(80, 80, 160, 112, 2064, \"R&D\")"}},
        {"black frame", Control("STATIC", ss::BLACKFRAME, "", place), {"FrameRect(80, 80, 160, 112, 0, 0)"}},
        {"black rectangle: outlined by the black pen", Control("STATIC", ss::BLACKRECT, "", place),
         {"Rectangle(80, 80, 160, 112)"}},
        {"icon: nothing", Control("STATIC", ss::ICON, "IDR_MAINFRAME", place), {}},
        {"typed text keeps its \"&\", framed and inset by a quarter line",
         Control("EDIT", es::MULTILINE | es::AUTOVSCROLL, "Rock & roll", place),
         {"FrameRect(80, 80, 160, 112, 0, 0)", "DrawText(84, 84, 156, 108, 2064, \"Rock & roll\")"}},
        {"right-aligned field", Control("EDIT", es::MULTILINE | es::RIGHT, "12", place),
         {"FrameRect(80, 80, 160, 112, 0, 0)", "DrawText(84, 84, 156, 108, 2066, \"12\")"}},
        {"one-line field: left whatever its alignment", Control("EDIT", es::RIGHT, "12", place),
         {"FrameRect(80, 80, 160, 112, 0, 0)", "DrawText(84, 84, 156, 108, 2080, \"12\")"}},
        {"list box: nothing", Control("LISTBOX", 0, "", place), {}},
    };
    // The whole list is compared, so an additional call or a changed order fails as well.
    for (const auto& c : cases) EXPECT_EQ(Render(c.control), c.want) << c.what;
}

TEST(RenderControls, HiddenControlsAndThoseWithoutAClassAreLeftOut) {
    ControlFacts hidden = Control("STATIC", ss::LEFT, "Gone", {0, 0, 40, 16});
    // Takes away the bit that Control has added.
    hidden.style &= ~ws::VISIBLE;
    EXPECT_TRUE(Render(hidden).empty());
    EXPECT_TRUE(Render(Control("", ss::LEFT, "Nameless", {0, 0, 40, 16})).empty());
}

TEST(RenderControls, KeepsTheFontAndRestoresPenAndBrush) {
    RecordingDC dc;
    const Pen pen = dc.GetPen();
    const Brush brush = dc.GetBrush();
    // Both are checked, so the dot of the one and the cross of the other are drawn before the pen
    // and brush are compared.
    RenderControls(dc,
                   {Control("BUTTON", bs::AUTORADIOBUTTON, "Urgent", {0, 0, 40, 16}, 1),
                    Control("BUTTON", bs::AUTOCHECKBOX, "Done", {0, 20, 40, 36}, 1)},
                   kScreen);
    EXPECT_EQ(dc.GetPen(), pen);
    EXPECT_EQ(dc.GetBrush(), brush);
    // The texts are printed in the font that the caller has selected.
    EXPECT_TRUE(dc.Calls("SelectFont").empty());
}

TEST(RenderControls, ANoteLongerThanItsBoxIsCutAtTheBox) {
    RecordingDC dc;
    // Five lines of 16 need 80 pixels, far more than the box offers.
    const std::string note = "one\r\ntwo\r\nthree\r\nfour\r\nfive";
    RenderControls(dc, {Control("EDIT", es::MULTILINE | es::WANTRETURN, note, {0, 0, 40, 16})}, kScreen);
    const auto texts = dc.Calls("DrawText");
    // The text is handed over in a single call, not line by line.
    ASSERT_EQ(texts.size(), 1u);
    // Drawn into a rectangle 24 pixels high without DT_NOCLIP: the lines below it are clipped.
    EXPECT_EQ(texts[0].args, (std::vector<int>{84, 84, 156, 108, 2064}));
    // The note is passed on whole; the cut comes from the rectangle alone. The box is 32 high on
    // paper and loses a quarter line, 4, at the top and bottom, which leaves 24, or one and a half
    // lines.
    EXPECT_EQ(texts[0].text, note);
}
