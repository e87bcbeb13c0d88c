// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The drawing surface that views draw through: a window, a printer page, a print preview page or,
// in tests, a recorder. Coordinates are logical units: device pixels shifted by the viewport origin.
// Texts are Windows-1252 bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace platform {

struct TextLayout;

using ColorRef = uint32_t;  // 0x00BBGGRR
constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>(r & 0xFF) | static_cast<ColorRef>(g & 0xFF) << 8 |
           static_cast<ColorRef>(b & 0xFF) << 16;
}
constexpr int RedOf(ColorRef c) { return c & 0xFF; }
constexpr int GreenOf(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(ColorRef c) { return (c >> 16) & 0xFF; }

enum class SysColor { Window, WindowText, Highlight, HighlightText, ButtonFace, ButtonText, ButtonShadow,
                      ButtonHighlight, GrayText, WindowFrame, AppWorkspace };

// The numbers are the classic GetDeviceCaps indices.
enum class DeviceCap { HorzSize = 4, VertSize = 6, HorzRes = 8, VertRes = 10, AspectX = 40, AspectY = 42,
                       AspectXY = 44, LogPixelsX = 88, LogPixelsY = 90 };

// Draw-text format flags, with their classic values.
namespace dt {
constexpr unsigned TOP = 0, LEFT = 0, CENTER = 0x1, RIGHT = 0x2, VCENTER = 0x4, BOTTOM = 0x8, WORDBREAK = 0x10,
                   SINGLELINE = 0x20, EXPANDTABS = 0x40, NOCLIP = 0x100, CALCRECT = 0x400, NOPREFIX = 0x800;
}

enum class Pitch { Default, Fixed, Variable };

struct FontDesc {
    std::string face;
    int height = 0;  // logical units: negative gives the character height, positive the cell height
    int weight = 400;
    bool italic = false;
    bool underline = false;
    Pitch pitch = Pitch::Default;
    friend bool operator==(const FontDesc&, const FontDesc&) = default;
};

struct Pen {
    enum Style { Solid, Null };
    Style style = Solid;
    int width = 1;
    ColorRef color = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    bool hollow = false;  // the null brush: shapes are not filled
    ColorRef color = 0;
    friend bool operator==(const Brush&, const Brush&) = default;
};

enum class StockBrushId { White, LightGray, Gray, DarkGray, Black, Null };
enum class StockPenId { White, Black, Null };
enum class StockFontId { AnsiFixed, AnsiVar, System, SystemFixed };
Brush StockBrush(StockBrushId id);
Pen StockPen(StockPenId id);
FontDesc StockFont(StockFontId id);
constexpr Brush SolidBrush(ColorRef color) { return Brush{false, color}; }

struct TextMetrics {
    int height = 0, ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
    int aveCharWidth = 0, maxCharWidth = 0;
};

enum class BkMode { Transparent = 1, Opaque = 2 };

// Attributes (objects, colours, origin, pen position) live here; each implementation applies them.
class DeviceContext {
public:
    DeviceContext();
    virtual ~DeviceContext() = default;
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Lays text out in rect by the dt:: flags ("&" marks an underlined character unless NOPREFIX)
    // and draws it, or with CALCRECT only measures it into rect. Returns the height of the text.
    virtual int DrawText(std::string_view text, Rect& rect, unsigned format);
    virtual void FillRect(const Rect& rect, const Brush& brush) = 0;
    virtual void FrameRect(const Rect& rect, const Brush& brush) = 0;  // one-pixel outline inside rect
    virtual void Rectangle(const Rect& rect) = 0;                      // outlined by the pen, filled by the brush
    virtual void Ellipse(const Rect& rect) = 0;
    virtual Point MoveTo(Point p);
    virtual void LineTo(Point p) = 0;

    virtual Rect GetClipBox() const = 0;  // logical
    virtual void IntersectClipRect(const Rect& rect) = 0;
    virtual Point SetViewportOrg(Point origin);
    Point GetViewportOrg() const { return m_viewportOrg; }
    Point DPtoLP(Point p) const { return {p.x - m_viewportOrg.x, p.y - m_viewportOrg.y}; }
    Point LPtoDP(Point p) const { return {p.x + m_viewportOrg.x, p.y + m_viewportOrg.y}; }
    Rect DPtoLP(Rect r) const;
    Rect LPtoDP(Rect r) const;

    virtual TextMetrics GetTextMetrics() const = 0;
    virtual Size GetTextExtent(std::string_view text) const = 0;
    virtual int GetDeviceCaps(DeviceCap cap) const = 0;
    virtual ColorRef GetSysColor(SysColor color) const = 0;
    virtual bool IsPrinting() const = 0;

    // Each returns what was selected or set before.
    virtual FontDesc SelectFont(const FontDesc& font);
    virtual Pen SelectPen(const Pen& pen);
    virtual Brush SelectBrush(const Brush& brush);
    virtual ColorRef SetTextColor(ColorRef color);
    virtual ColorRef SetBkColor(ColorRef color);
    virtual BkMode SetBkMode(BkMode mode);

    const FontDesc& GetFont() const { return m_font; }
    const Pen& GetPen() const { return m_pen; }
    const Brush& GetBrush() const { return m_brush; }
    ColorRef GetTextColor() const { return m_textColor; }
    ColorRef GetBkColor() const { return m_bkColor; }
    BkMode GetBkMode() const { return m_bkMode; }
    Point GetCurrentPosition() const { return m_position; }

protected:
    // Draws a layout that DrawText made; the clip to its rectangle is already decided by the flags.
    virtual void DrawTextLayout(const TextLayout& layout, const Rect& rect, unsigned format) = 0;

private:
    FontDesc m_font;
    Pen m_pen;
    Brush m_brush;
    ColorRef m_textColor;
    ColorRef m_bkColor;
    BkMode m_bkMode = BkMode::Opaque;
    Point m_viewportOrg;
    Point m_position;
};

}  // namespace platform
