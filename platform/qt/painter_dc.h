#pragma once
// The device context on a QPainter: a widget being painted, a printer page or a preview page.
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QTransform>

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
    void DrawRun(int x, int y, const QString& text);
    void ApplyShapeTools();
    void ApplyClip();

    QPainter& m_painter;
    bool m_printing;
    QPalette m_palette;
    QTransform m_baseTransform;
    QRect m_clipDevice;
    QFont m_font;
};

}  // namespace platform
