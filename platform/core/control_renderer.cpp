// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/control_renderer.h"

#include <cstdint>
#include <string_view>

#include "platform/core/ansi_text.h"
#include "platform/core/dialog_template.h"

namespace platform {
namespace {

// Printer cells per screen cell, rounded up.
int Scale(int value, int printer, int screen) {
    // The product is taken in 64 bits so that it cannot overflow. With a printer cell of 50 and a
    // screen cell of 8, 10 pixels give (500 + 7) / 8 = 63. The screen cell must not be zero, which
    // RenderControls checks before it starts.
    const uint64_t v = static_cast<uint32_t>(value), p = static_cast<uint32_t>(printer),
                   s = static_cast<uint32_t>(screen);
    return static_cast<int>((v * p + s - 1) / s);
}

// Only the control's name is converted, so the name to compare with must already be in capitals.
bool SameClass(const std::string& name, std::string_view upperCase) { return AnsiUpper(name) == upperCase; }

struct PrinterCell {
    int pw, ph;
};

// Puts a square or circle at one end of the control and the text in what remains. Both lie in a
// band at most one text line high, centred in the control's height.
void DrawButtonMark(DeviceContext& dc, const ControlFacts& control, const Rect& rc, PrinterCell cell) {
    const uint32_t type = control.style & bs::TYPEMASK;
    const bool leftText = control.style & bs::LEFTTEXT;
    std::string text = control.text;
    const int count = StripMnemonic(text);

    Rect box = rc;
    // A control 200 high with a cell of 120 gets its band 40 below the top; a control no taller
    // than the cell keeps its whole height.
    if (box.Height() > cell.ph) {
        box.top += static_cast<int>(static_cast<unsigned>(box.Height() - cell.ph) / 2);
        box.bottom = box.top + cell.ph;
    }
    const int aspectX = dc.GetDeviceCaps(DeviceCap::AspectX), aspectY = dc.GetDeviceCaps(DeviceCap::AspectY);
    // The width follows the ratio of the device's two aspect values: 600 and 300 with a cell 60
    // high give 120. If the vertical value is not positive, the cell height serves as the width.
    const int bw = aspectY > 0 ? static_cast<int>(static_cast<uint64_t>(static_cast<uint32_t>(aspectX)) *
                                                  static_cast<uint32_t>(cell.ph) / static_cast<uint32_t>(aspectY))
                               : cell.ph;
    if (leftText)
        box.left = box.right - bw;
    else
        box.right = box.left + bw;
    // The mark is drawn an eighth smaller on each side. The amounts are kept because the same ones
    // must undo the shrinking before the text is placed.
    const int ix = bw / 8, iy = cell.ph / 8;
    box.Inflate(-ix, -iy);

    // The indeterminate state, 2, is drawn like an unchecked one.
    const bool checked = control.check == 1;
    if (type == bs::RADIOBUTTON || type == bs::AUTORADIOBUTTON) {
        const Pen oldPen = dc.SelectPen(StockPen(StockPenId::Black));
        const Brush oldBrush = dc.SelectBrush(StockBrush(StockBrushId::Null));
        dc.Ellipse(box);
        if (checked && !(control.style & ws::DISABLED)) {
            // A quarter off each side leaves a dot of about half the size. Both amounts are
            // computed before the box shrinks, so the second Inflate restores it exactly.
            const int dx = box.Width() / 4, dy = box.Height() / 4;
            box.Inflate(-dx, -dy);
            dc.SelectBrush(StockBrush(StockBrushId::Black));
            dc.Ellipse(box);
            box.Inflate(dx, dy);
        }
        dc.SelectPen(oldPen);
        dc.SelectBrush(oldBrush);
    } else {
        dc.FrameRect(box, StockBrush(StockBrushId::Black));
        if (checked) {
            const Pen oldPen = dc.SelectPen(StockPen(StockPenId::Black));
            dc.MoveTo({box.left, box.top});
            dc.LineTo({box.right, box.bottom});
            dc.MoveTo({box.left, box.bottom - 1});
            dc.LineTo({box.right, box.top});
            dc.SelectPen(oldPen);
        }
    }
    // Back to the full box, since the text's distance is measured from its edge and not from the
    // smaller mark.
    box.Inflate(ix, iy);

    // The text shares the band of the mark, so both stay on one line, half a character apart.
    Rect textRect{0, box.top, 0, box.bottom};
    if (leftText) {
        textRect.left = rc.left;
        textRect.right = box.left - cell.pw / 2;
    } else {
        textRect.left = box.right + cell.pw / 2;
        textRect.right = rc.right;
    }
    dc.DrawText(std::string_view(text).substr(0, count), textRect, dt::SINGLELINE);
}

void DrawGroupBox(DeviceContext& dc, const ControlFacts& control, const Rect& rc, PrinterCell cell) {
    // The frame starts a third of a line below the control's top, so that its upper edge runs
    // through the caption, which starts at the top itself. The frame has to be drawn first.
    dc.FrameRect({rc.left, rc.top + cell.ph / 3, rc.right, rc.bottom}, StockBrush(StockBrushId::Black));
    std::string text = control.text;
    const int count = StripMnemonic(text);
    // Measured with the blank that took the "&"'s place, as the caption's gap always was.
    const Size extent = dc.GetTextExtent(text);
    Rect caption{rc.left + cell.pw, rc.top, 0, 0};
    caption.right = caption.left + extent.cx;
    caption.bottom = caption.top + extent.cy;
    // The opaque background of the text blanks the frame's top line behind the caption.
    dc.DrawText(std::string_view(text).substr(0, count), caption, dt::SINGLELINE);
}

// The masked bits hold one number for the kind of button, not separate flags, so they are compared
// as a whole.
void DrawButton(DeviceContext& dc, const ControlFacts& control, const Rect& rc, PrinterCell cell) {
    switch (control.style & bs::TYPEMASK) {
    case bs::CHECKBOX:
    case bs::AUTOCHECKBOX:
    case bs::RADIOBUTTON:
    case bs::THREESTATE:
    case bs::AUTO3STATE:
    case bs::AUTORADIOBUTTON: DrawButtonMark(dc, control, rc, cell); break;
    case bs::GROUPBOX: DrawGroupBox(dc, control, rc, cell); break;
    default: break;  // push buttons, user buttons and the rest print nothing
    }
}

void DrawStatic(DeviceContext& dc, const ControlFacts& control, Rect rc) {
    const uint32_t type = control.style & 0xF;
    const bool noPrefix = control.style & ss::NOPREFIX;
    unsigned format = noPrefix ? dt::NOPREFIX : 0;
    switch (type) {
    case ss::LEFT: format |= dt::LEFT | dt::WORDBREAK; break;
    case ss::CENTER: format |= dt::CENTER | dt::WORDBREAK; break;
    case ss::RIGHT: format |= dt::RIGHT | dt::WORDBREAK; break;
    case ss::SIMPLE:
    case ss::LEFTNOWORDWRAP: format |= dt::SINGLELINE; break;
    case ss::BLACKRECT:
    case ss::WHITERECT: {
        const Pen old = dc.SelectPen(StockPen(type == ss::BLACKRECT ? StockPenId::Black : StockPenId::White));
        dc.Rectangle(rc);
        dc.SelectPen(old);
        return;
    }
    // The frame kinds return from inside the switch; only the text kinds go on to the drawing at
    // the end.
    case ss::BLACKFRAME: dc.FrameRect(rc, StockBrush(StockBrushId::Black)); return;
    case ss::GRAYFRAME: dc.FrameRect(rc, StockBrush(StockBrushId::Gray)); return;
    case ss::WHITEFRAME: dc.FrameRect(rc, StockBrush(StockBrushId::White)); return;
    default: return;  // icons, grey rectangles, user items
    }
    std::string text = control.text;
    // With the no-prefix style an "&" is ordinary text, so nothing is removed and the full length
    // is drawn.
    const int count = noPrefix ? static_cast<int>(text.size()) : StripMnemonic(text);
    dc.DrawText(std::string_view(text).substr(0, count), rc, format);
}

void DrawEdit(DeviceContext& dc, const ControlFacts& control, Rect rc, PrinterCell cell) {
    dc.FrameRect(rc, StockBrush(StockBrushId::Black));
    unsigned format = dt::SINGLELINE;  // left-aligned whatever the alignment style
    // Alignment is looked at for multi-line edits only, and right wins if both bits are set.
    if (control.style & es::MULTILINE) {
        format = dt::WORDBREAK;
        if (control.style & es::RIGHT)
            format |= dt::RIGHT;
        else if (control.style & es::CENTER)
            format |= dt::CENTER;
    }
    // Both insets come from the cell's height, so the margin has the same number of device units
    // on all four sides: 15 for a cell 60 high.
    rc.Inflate(-(cell.ph / 4), -(cell.ph / 4));
    // What the user typed is printed whole: an "&" in a task or note is a character, not a mnemonic.
    dc.DrawText(control.text, rc, format | dt::NOPREFIX);
}

}  // namespace

// "&File" becomes "File " and gives 4; a text without "&" is left alone and gives its full size.
// Only the first one goes, so "A&&B" becomes "A&B " and gives 3. Callers must cut the text to the
// returned count, or the added blank is drawn too.
int StripMnemonic(std::string& text) {
    const size_t amp = text.find('&');
    if (amp == std::string::npos) return static_cast<int>(text.size());
    text.erase(amp, 1);
    text.push_back(' ');
    return static_cast<int>(text.size()) - 1;
}

void RenderControls(DeviceContext& dc, const std::vector<ControlFacts>& controls, FontCell screen) {
    // These values are the divisors in Scale, so without a usable screen cell nothing is drawn.
    if (screen.aveCharWidth <= 0 || screen.height <= 0) return;
    // Read once for all controls, so the caller must have selected the printing font before this
    // call.
    const TextMetrics tm = dc.GetTextMetrics();
    const PrinterCell cell{tm.aveCharWidth, tm.height};
    for (const ControlFacts& control : controls) {
        if (!(control.style & ws::VISIBLE) || control.className.empty()) continue;
        // Each edge is scaled by itself, not the width and height, so controls that share an edge
        // on the form still share it on paper.
        Rect rc{Scale(control.rect.left, cell.pw, screen.aveCharWidth), Scale(control.rect.top, cell.ph, screen.height),
                Scale(control.rect.right, cell.pw, screen.aveCharWidth),
                Scale(control.rect.bottom, cell.ph, screen.height)};
        rc.Offset(10 * cell.pw, 5 * cell.ph);  // a margin of ten characters and five lines
        if (SameClass(control.className, "BUTTON"))
            DrawButton(dc, control, rc, cell);
        else if (SameClass(control.className, "STATIC"))
            DrawStatic(dc, control, rc);
        else if (SameClass(control.className, "EDIT"))
            DrawEdit(dc, control, rc, cell);
    }
}

}  // namespace platform
