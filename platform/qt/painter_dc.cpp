// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/painter_dc.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/core/text_layout.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {

// Carries out the device context's drawing, clipping and measuring on a borrowed QPainter, whose
// state is saved on construction and restored on destruction. Text goes through per-font tables
// that UseFont fills and that Advance and DrawRun read, so a font must be current before anything
// is measured or drawn. The clip lives in m_clipDevice, and ApplyClip puts it and the viewport
// origin on the painter whenever either changes. Pens and brushes are set on the painter just
// before each shape.
QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
ColorRef ToColorRef(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }
QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
// One pixel of whatever shows the page: a printer, a PDF viewer at any zoom, the preview.
QPen HairlinePen(const QColor& color) {
    QPen pen(color, 0);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

PainterDC::PainterDC(QPainter& painter, bool printing, const QRect& paintRect, const QPalette& palette)
    : m_painter(painter),
      m_printing(printing),
      m_picture(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Picture),
      m_palette(palette) {
    m_painter.save();
    m_baseTransform = m_painter.transform();
    const QPaintDevice* device = m_painter.device();
    const QRect whole(0, 0, device->width(), device->height());
    m_clipDevice = paintRect.isEmpty() ? whole : paintRect;
    ApplyClip();
}

PainterDC::~PainterDC() { m_painter.restore(); }

void PainterDC::ApplyClip() {
    // Clip rectangles are kept in device pixels: moving the origin later leaves them in place.
    m_painter.setTransform(m_baseTransform);
    // This replaces the painter's earlier clip, so m_clipDevice has to hold the result of all the
    // intersections made so far.
    m_painter.setClipRect(m_clipDevice);
    const Point origin = GetViewportOrg();
    // The translation applies first, then the base: with origin (10, 20) the logical point (0, 0)
    // lands where the base transform puts (10, 20).
    m_painter.setTransform(QTransform::fromTranslate(origin.x, origin.y) * m_baseTransform);
}

const PainterDC::Font& PainterDC::CurrentFont() const {
    if (m_current) return m_fonts[*m_current];
    const FontDesc& desc = GetFont();
    const auto known = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const Font& f) { return f.desc == desc; });
    m_current = static_cast<size_t>(known - m_fonts.begin());
    if (known == m_fonts.end()) {
        QFont qfont = ToQFont(desc, m_painter.device());
        // Unshaped, as the tables below are, a picture's text replays where the glyph runs go.
        qfont.setStyleStrategy(QFont::StyleStrategy(qfont.styleStrategy() | QFont::PreferNoShaping));
        Font font{desc, qfont, QFontMetrics(qfont, m_painter.device()), {}, {}, {}, {}};
        font.raw = QRawFont::fromFont(font.font);
        std::string bytes(256, '\0');
        for (int b = 0; b < 256; ++b) bytes[b] = static_cast<char>(b);
        const QList<quint32> glyphs = font.raw.glyphIndexesForString(ToQString(bytes));
        for (qsizetype b = 0; b < 256 && b < glyphs.size(); ++b) font.glyph[b] = glyphs[b];
        m_fonts.push_back(std::move(font));
    }
    return m_fonts[*m_current];
}

qreal PainterDC::Font::Advance(unsigned char b) const {
    if (!measured[b]) {
        advance[b] = raw.advancesForGlyphIndexes(QList<quint32>{glyph[b]}).value(0).x();
        measured.set(b);
    }
    return advance[b];
}

qreal PainterDC::Advance(std::string_view text) const {
    qreal width = 0;
    const Font& font = CurrentFont();
    for (char c : text) width += font.Advance(static_cast<unsigned char>(c));
    return width;
}

void PainterDC::DrawRun(int x, int y, std::string_view text) {
    // A run wholly outside the clip is left out: a PDF would keep its text, clipped or not.
    const Point device = LPtoDP(Point{x, y});
    if (!m_clipDevice.intersects(QRect(device.x, device.y, qCeil(Advance(text)) + 1, Metrics().height()))) return;
    const Font& font = CurrentFont();
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(static_cast<qsizetype>(text.size()));
    positions.reserve(static_cast<qsizetype>(text.size()));
    qreal pen = 0;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        glyphs.push_back(font.glyph[b]);
        positions.push_back(QPointF(pen, 0));
        pen += font.Advance(b);
    }
    if (GetBkMode() == BkMode::Opaque)
        m_painter.fillRect(QRect(x, y, qRound(pen), Metrics().height()), ToQColor(GetBkColor()));
    m_painter.setPen(ToQColor(GetTextColor()));
    if (m_picture) {
        // A picture keeps a glyph run as outlines, a text as its characters: far less to record.
        m_painter.setFont(font.font);
        m_painter.drawText(QPointF(x, y + Metrics().ascent()), ToQString(text));
        return;
    }
    QGlyphRun run;
    run.setRawFont(font.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(font.desc.underline);
    m_painter.drawGlyphRun(QPointF(x, y + Metrics().ascent()), run);
}

void PainterDC::TextOut(int x, int y, std::string_view text) { DrawRun(x, y, text); }

void PainterDC::DrawTextLayout(const TextLayout& layout, const Rect& rect, unsigned format) {
    const bool clipped = !(format & dt::NOCLIP);
    m_painter.save();
    if (clipped) m_painter.setClipRect(ToQRect(rect), Qt::IntersectClip);
    const QFontMetrics& fm = Metrics();
    const int underlineY = fm.ascent() + std::max(1, fm.underlinePos());
    const int underlineHeight = std::max(1, fm.lineWidth());
    for (const auto& line : layout.lines) {
        // Lines cut off by the rectangle are left out altogether, as DrawRun leaves out runs.
        if (clipped && (line.y >= rect.bottom || line.y + fm.height() <= rect.top)) continue;
        for (const auto& run : line.runs) DrawRun(run.x, line.y, run.text);
        for (const auto& mark : line.underlines)
            m_painter.fillRect(QRect(mark.x, line.y + underlineY, mark.width, underlineHeight),
                               ToQColor(GetTextColor()));
    }
    m_painter.restore();
}

void PainterDC::FillRect(const Rect& rect, const Brush& brush) {
    if (!brush.hollow) m_painter.fillRect(ToQRect(rect), ToQColor(brush.color));
}

void PainterDC::FrameRect(const Rect& rect, const Brush& brush) {
    if (brush.hollow || rect.IsEmpty()) return;
    const QColor color = ToQColor(brush.color);
    if (m_printing) {
        // A printer's pixel is too fine to see; a hairline is the finest line that still shows.
        m_painter.save();
        m_painter.setPen(HairlinePen(color));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
        m_painter.restore();
        return;
    }
    // Right and bottom are exclusive, so the far strips lie one pixel inside: a rectangle from 10
    // to 20 has its right strip in column 19.
    m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), 1), color);
    m_painter.fillRect(QRect(rect.left, rect.bottom - 1, rect.Width(), 1), color);
    m_painter.fillRect(QRect(rect.left, rect.top, 1, rect.Height()), color);
    m_painter.fillRect(QRect(rect.right - 1, rect.top, 1, rect.Height()), color);
}

// Has to run before each shape, since DrawRun leaves the painter with a pen in the text colour. A
// pen of width 0 or 1 becomes a hairline when printing; on the screen width 0 is raised to 1.
void PainterDC::ApplyShapeTools() {
    const Pen& pen = GetPen();
    if (pen.style == Pen::Null)
        m_painter.setPen(Qt::NoPen);
    else
        m_painter.setPen(m_printing && pen.width <= 1 ? HairlinePen(ToQColor(pen.color))
                                                      : QPen(ToQColor(pen.color), std::max(1, pen.width)));
    const Brush& brush = GetBrush();
    m_painter.setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
}

// The outline runs along the inside of the rectangle, whose right and bottom edges are exclusive.
void PainterDC::Rectangle(const Rect& rect) {
    ApplyShapeTools();
    // Qt's outline falls one pixel beyond the given width, hence the minus one: left 10 and right
    // 20 give width 9 and a right edge at 19.
    m_painter.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
}

void PainterDC::Ellipse(const Rect& rect) {
    ApplyShapeTools();
    m_painter.save();
    // Smooths the curve on the screen only; the surrounding save and restore keep the setting from
    // reaching later shapes.
    m_painter.setRenderHint(QPainter::Antialiasing, !m_printing);
    m_painter.drawEllipse(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    m_painter.restore();
}

void PainterDC::LineTo(Point p) {
    ApplyShapeTools();
    const Point from = GetCurrentPosition();
    if (GetPen().style != Pen::Null) m_painter.drawLine(from.x, from.y, p.x, p.y);
    // The position moves even when a null pen draws nothing, so the next line starts at p either
    // way.
    DeviceContext::MoveTo(p);
}

Rect PainterDC::GetClipBox() const {
    const QRect& c = m_clipDevice;
    // QRect::right() is the last column inside, 99 for a width of 100 from 0, while Rect wants the
    // exclusive 100; so the width is added instead.
    return DPtoLP(Rect{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()});
}

void PainterDC::IntersectClipRect(const Rect& rect) {
    // The clip can only shrink, as nothing widens it again after construction. If the rectangles
    // do not meet it becomes empty, and DrawRun then leaves out every run.
    m_clipDevice &= ToQRect(LPtoDP(rect));
    ApplyClip();
}

Point PainterDC::SetViewportOrg(Point origin) {
    // The base class must store the new origin first, because ApplyClip reads it back through
    // GetViewportOrg.
    const Point previous = DeviceContext::SetViewportOrg(origin);
    ApplyClip();
    return previous;
}

FontDesc PainterDC::SelectFont(const FontDesc& font) {
    const FontDesc previous = DeviceContext::SelectFont(font);
    m_current.reset();
    return previous;
}

TextMetrics PainterDC::GetTextMetrics() const {
    const QFontMetrics& fm = Metrics();
    TextMetrics tm;
    tm.height = fm.height();
    tm.ascent = fm.ascent();
    tm.descent = fm.descent();
    tm.internalLeading = std::max(0, fm.height() - CurrentFont().font.pixelSize());
    tm.externalLeading = std::max(0, fm.leading());
    tm.aveCharWidth = fm.averageCharWidth();
    tm.maxCharWidth = fm.maxWidth();
    return tm;
}

Size PainterDC::GetTextExtent(std::string_view text) const {
    return {qRound(Advance(text)), Metrics().height()};
}

int PainterDC::GetDeviceCaps(DeviceCap cap) const {
    const QPaintDevice* d = m_painter.device();
    // ASPECTX and ASPECTY are a pixel's relative width and height, so each goes with the other axis.
    switch (cap) {
    case DeviceCap::HorzSize: return d->widthMM();
    case DeviceCap::VertSize: return d->heightMM();
    case DeviceCap::HorzRes: return d->width();
    case DeviceCap::VertRes: return d->height();
    case DeviceCap::LogPixelsX: return d->logicalDpiX();
    case DeviceCap::LogPixelsY: return d->logicalDpiY();
    case DeviceCap::AspectX: return d->logicalDpiY();
    case DeviceCap::AspectY: return d->logicalDpiX();
    // The length of a pixel-per-inch diagonal: 96 by 96 gives 135.76, rounded to 136.
    case DeviceCap::AspectXY: return static_cast<int>(std::lround(std::hypot(d->logicalDpiX(), d->logicalDpiY())));
    }
    return 0;
}

ColorRef PainterDC::GetSysColor(SysColor color) const {
    switch (color) {
    case SysColor::Window: return ToColorRef(m_palette.color(QPalette::Base));
    case SysColor::WindowText: return ToColorRef(m_palette.color(QPalette::Text));
    case SysColor::Highlight: return ToColorRef(m_palette.color(QPalette::Highlight));
    case SysColor::HighlightText: return ToColorRef(m_palette.color(QPalette::HighlightedText));
    case SysColor::ButtonFace: return ToColorRef(m_palette.color(QPalette::Button));
    case SysColor::ButtonText: return ToColorRef(m_palette.color(QPalette::ButtonText));
    case SysColor::ButtonShadow: return ToColorRef(m_palette.color(QPalette::Dark));
    case SysColor::ButtonHighlight: return ToColorRef(m_palette.color(QPalette::Light));
    case SysColor::GrayText: return ToColorRef(m_palette.color(QPalette::Disabled, QPalette::Text));
    case SysColor::WindowFrame: return ToColorRef(m_palette.color(QPalette::Shadow));
    case SysColor::AppWorkspace: return ToColorRef(m_palette.color(QPalette::Mid));
    }
    return 0;
}

}  // namespace platform
