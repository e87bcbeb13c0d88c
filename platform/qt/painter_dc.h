// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The device context on a QPainter: a widget being painted, a printer page or a preview page.
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QRawFont>
#include <QRect>
#include <QTransform>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "platform/core/device_context.h"

class QPainter;

namespace platform {

class PainterDC : public DeviceContext {
public:
    // paintRect: the area being painted in device pixels (a paint event's rectangle); the clip box
    // starts there, or covers the whole device when it is empty. System colours come from palette.
    PainterDC(QPainter& painter, bool printing, const QRect& paintRect = {}, const QPalette& palette = QPalette());
    ~PainterDC() override;

    void TextOut(int x, int y, std::string_view text) override;
    void FillRect(const Rect& rect, const Brush& brush) override;
    void FrameRect(const Rect& rect, const Brush& brush) override;
    void Rectangle(const Rect& rect) override;
    void Ellipse(const Rect& rect) override;
    void LineTo(Point p) override;
    Rect GetClipBox() const override;
    void IntersectClipRect(const Rect& rect) override;
    Point SetViewportOrg(Point origin) override;
    TextMetrics GetTextMetrics() const override;
    Size GetTextExtent(std::string_view text) const override;
    int GetDeviceCaps(DeviceCap cap) const override;
    ColorRef GetSysColor(SysColor color) const override;
    bool IsPrinting() const override { return m_printing; }
    FontDesc SelectFont(const FontDesc& font) override;

protected:
    void DrawTextLayout(const TextLayout& layout, const Rect& rect, unsigned format) override;

private:
    void DrawRun(int x, int y, std::string_view text);
    void ApplyShapeTools();
    void ApplyClip();

    QPainter& m_painter;
    bool m_printing;
    // A preview page or other QPicture being recorded.
    bool m_picture;
    QPalette m_palette;
    QTransform m_baseTransform;
    QRect m_clipDevice;
    // Texts are single bytes, so each font keeps the glyph and advance of every byte: drawing
    // then needs no shaping, and measuring and drawing agree to the pixel.
    struct Font {
        FontDesc desc;
        QFont font;
        QFontMetrics metrics;
        QRawFont raw;
        std::array<quint32, 256> glyph{};
        // A byte's advance is measured when it is first drawn or measured: a window shows a few
        // dozen letters of a font, and measuring a glyph loads it from the font file.
        qreal Advance(unsigned char b) const;
        mutable std::array<qreal, 256> advance{};
        mutable std::bitset<256> measured;
    };
    // Views select the same few fonts for every row; making them each time would be the cost.
    mutable std::vector<Font> m_fonts;
    mutable std::optional<size_t> m_current;  // none until the selected font is needed
    // The selected font, made when it is first drawn or measured with: a context is often made
    // for its device's resolution alone, and making a font loads it.
    const Font& CurrentFont() const;
    const QFontMetrics& Metrics() const { return CurrentFont().metrics; }
    qreal Advance(std::string_view text) const;
};

}  // namespace platform
