#include "platform/qt/painter_dc.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "platform/core/text_layout.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {

QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
ColorRef ToColorRef(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }
QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

PainterDC::PainterDC(QPainter& painter, bool printing, const QRect& paintRect, const QPalette& palette)
    : m_painter(painter), m_printing(printing), m_palette(palette) {
    m_painter.save();
    m_baseTransform = m_painter.transform();
    const QPaintDevice* device = m_painter.device();
    const QRect whole(0, 0, device->width(), device->height());
    m_clipDevice = paintRect.isEmpty() ? whole : paintRect;
    ApplyClip();
    m_font = ToQFont(GetFont(), device);
}

PainterDC::~PainterDC() { m_painter.restore(); }

void PainterDC::ApplyClip() {
    // Clip rectangles are kept in device pixels: moving the origin later leaves them in place.
    m_painter.setTransform(m_baseTransform);
    m_painter.setClipRect(m_clipDevice);
    const Point origin = GetViewportOrg();
    m_painter.setTransform(QTransform::fromTranslate(origin.x, origin.y) * m_baseTransform);
}

void PainterDC::DrawRun(int x, int y, const QString& text) {
    const QFontMetrics fm(m_font, m_painter.device());
    if (GetBkMode() == BkMode::Opaque)
        m_painter.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(GetBkColor()));
    m_painter.setFont(m_font);
    m_painter.setPen(ToQColor(GetTextColor()));
    m_painter.drawText(QPoint(x, y + fm.ascent()), text);
}

void PainterDC::TextOut(int x, int y, std::string_view text) { DrawRun(x, y, ToQString(text)); }

void PainterDC::DrawTextLayout(const TextLayout& layout, const Rect& rect, unsigned format) {
    m_painter.save();
    if (!(format & dt::NOCLIP)) m_painter.setClipRect(ToQRect(rect), Qt::IntersectClip);
    const QFontMetrics fm(m_font, m_painter.device());
    const int underlineY = fm.ascent() + std::max(1, fm.underlinePos());
    const int underlineHeight = std::max(1, fm.lineWidth());
    for (const auto& line : layout.lines) {
        for (const auto& run : line.runs) DrawRun(run.x, line.y, ToQString(run.text));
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
    m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), 1), color);
    m_painter.fillRect(QRect(rect.left, rect.bottom - 1, rect.Width(), 1), color);
    m_painter.fillRect(QRect(rect.left, rect.top, 1, rect.Height()), color);
    m_painter.fillRect(QRect(rect.right - 1, rect.top, 1, rect.Height()), color);
}

void PainterDC::ApplyShapeTools() {
    const Pen& pen = GetPen();
    if (pen.style == Pen::Null)
        m_painter.setPen(Qt::NoPen);
    else
        m_painter.setPen(QPen(ToQColor(pen.color), std::max(1, pen.width)));
    const Brush& brush = GetBrush();
    m_painter.setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
}

// The outline runs along the inside of the rectangle, whose right and bottom edges are exclusive.
void PainterDC::Rectangle(const Rect& rect) {
    ApplyShapeTools();
    m_painter.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
}

void PainterDC::Ellipse(const Rect& rect) {
    ApplyShapeTools();
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, !m_printing);
    m_painter.drawEllipse(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    m_painter.restore();
}

void PainterDC::LineTo(Point p) {
    ApplyShapeTools();
    const Point from = GetCurrentPosition();
    if (GetPen().style != Pen::Null) m_painter.drawLine(from.x, from.y, p.x, p.y);
    DeviceContext::MoveTo(p);
}

Rect PainterDC::GetClipBox() const {
    const QRect& c = m_clipDevice;
    return DPtoLP(Rect{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()});
}

void PainterDC::IntersectClipRect(const Rect& rect) {
    m_clipDevice &= ToQRect(LPtoDP(rect));
    ApplyClip();
}

Point PainterDC::SetViewportOrg(Point origin) {
    const Point previous = DeviceContext::SetViewportOrg(origin);
    ApplyClip();
    return previous;
}

FontDesc PainterDC::SelectFont(const FontDesc& font) {
    const FontDesc previous = DeviceContext::SelectFont(font);
    m_font = ToQFont(font, m_painter.device());
    return previous;
}

TextMetrics PainterDC::GetTextMetrics() const {
    const QFontMetrics fm(m_font, m_painter.device());
    TextMetrics tm;
    tm.height = fm.height();
    tm.ascent = fm.ascent();
    tm.descent = fm.descent();
    tm.internalLeading = std::max(0, fm.height() - m_font.pixelSize());
    tm.externalLeading = std::max(0, fm.leading());
    tm.aveCharWidth = fm.averageCharWidth();
    tm.maxCharWidth = fm.maxWidth();
    return tm;
}

Size PainterDC::GetTextExtent(std::string_view text) const {
    const QFontMetrics fm(m_font, m_painter.device());
    return {fm.horizontalAdvance(ToQString(text)), fm.height()};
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
