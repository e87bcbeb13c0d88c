// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/device_context.h"

#include "platform/core/text_layout.h"

namespace platform {
namespace {
// Keeps the drawing attributes that surfaces share and turns text into a layout before it is
// drawn. Each setter stores the new value and hands back the old one, so a caller restores the
// state by passing that result in again. DrawText asks the derived class for metrics and widths,
// lays the text out, and gives the finished layout back to the derived class to paint.
template <typename T>
T Exchange(T& slot, const T& value) {
    // Copied before the assignment because value may refer to slot itself, as in
    // SelectFont(GetFont()).
    T previous = slot;
    slot = value;
    return previous;
}
}  // namespace

Brush StockBrush(StockBrushId id) {
    switch (id) {
    case StockBrushId::White: return SolidBrush(Rgb(255, 255, 255));
    case StockBrushId::LightGray: return SolidBrush(Rgb(192, 192, 192));
    case StockBrushId::Gray: return SolidBrush(Rgb(128, 128, 128));
    case StockBrushId::DarkGray: return SolidBrush(Rgb(64, 64, 64));
    case StockBrushId::Black: return SolidBrush(Rgb(0, 0, 0));
    case StockBrushId::Null: break;
    }
    // Null ends up here, as would a value outside the enum. The colour is unused for filling but
    // still counts in operator==.
    return Brush{true, 0};
}

Pen StockPen(StockPenId id) {
    switch (id) {
    case StockPenId::White: return Pen{Pen::Solid, 1, Rgb(255, 255, 255)};
    case StockPenId::Black: return Pen{Pen::Solid, 1, Rgb(0, 0, 0)};
    case StockPenId::Null: break;
    }
    return Pen{Pen::Null, 1, 0};
}

// The faces are the classic ones; the Qt side substitutes installed faces for them.
FontDesc StockFont(StockFontId id) {
    switch (id) {
    case StockFontId::AnsiFixed: return FontDesc{"Courier", -13, 400, false, false, Pitch::Fixed};
    case StockFontId::AnsiVar: return FontDesc{"MS Sans Serif", -11, 400, false, false, Pitch::Variable};
    case StockFontId::System: return FontDesc{"System", 16, 700, false, false, Pitch::Variable};
    case StockFontId::SystemFixed: break;
    }
    return FontDesc{"Fixedsys", 15, 400, false, false, Pitch::Fixed};
}

DeviceContext::DeviceContext()
    : m_font(StockFont(StockFontId::System)), m_pen(StockPen(StockPenId::Black)),
      m_brush(StockBrush(StockBrushId::White)), m_textColor(Rgb(0, 0, 0)), m_bkColor(Rgb(255, 255, 255)) {}

int DeviceContext::DrawText(std::string_view text, Rect& rect, unsigned format) {
    const TextMetrics tm = GetTextMetrics();
    // Widths come from GetTextExtent at the time of the call, so the font has to be selected
    // before DrawText.
    const TextMeasure measure{[this](std::string_view run) { return GetTextExtent(run).cx; }, tm.height,
                              tm.aveCharWidth};
    const TextLayout layout = LayoutText(text, rect, format, measure);
    // With CALCRECT the caller's rect is overwritten and nothing is drawn; the height returned is
    // the layout's either way.
    if (format & dt::CALCRECT)
        rect = layout.bounds;
    else
        DrawTextLayout(layout, rect, format);
    return layout.height;
}

Point DeviceContext::MoveTo(Point p) { return Exchange(m_position, p); }
Point DeviceContext::SetViewportOrg(Point origin) { return Exchange(m_viewportOrg, origin); }

Rect DeviceContext::DPtoLP(Rect r) const {
    // With the origin at (10, 20), a device rectangle starting at (10, 20) starts at (0, 0) in
    // logical units; LPtoDP undoes this.
    r.Offset(-m_viewportOrg.x, -m_viewportOrg.y);
    return r;
}

Rect DeviceContext::LPtoDP(Rect r) const {
    r.Offset(m_viewportOrg.x, m_viewportOrg.y);
    return r;
}

FontDesc DeviceContext::SelectFont(const FontDesc& font) { return Exchange(m_font, font); }
Pen DeviceContext::SelectPen(const Pen& pen) { return Exchange(m_pen, pen); }
Brush DeviceContext::SelectBrush(const Brush& brush) { return Exchange(m_brush, brush); }
ColorRef DeviceContext::SetTextColor(ColorRef color) { return Exchange(m_textColor, color); }
ColorRef DeviceContext::SetBkColor(ColorRef color) { return Exchange(m_bkColor, color); }
BkMode DeviceContext::SetBkMode(BkMode mode) { return Exchange(m_bkMode, mode); }

}  // namespace platform
