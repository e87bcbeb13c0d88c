/*
 * Measures text for a window through a painter on a one-pixel image. WindowSurface gives that
 * image the window's resolution and starts the painter, which PainterDC then works with. WindowDC
 * answers the two resolution queries from a screen size stored at construction and leaves the
 * others to PainterDC.
 */
#include "platform/qt/window_dc.h"

#include <QScreen>
#include <QWidget>

namespace platform {
namespace {
constexpr double kInchesPerMeter = 39.3700787;
}

detail::WindowSurface::WindowSurface(const QWidget& window) : image(1, 1, QImage::Format_RGB32) {
    // The surface measures fonts at the window's resolution.
    image.setDotsPerMeterX(qRound(window.logicalDpiX() * kInchesPerMeter));
    // At 96 dots an inch, 96 × 39.37 rounds to 3780 dots a metre. Both values are set before the
    // painter begins, so it starts with them.
    image.setDotsPerMeterY(qRound(window.logicalDpiY() * kInchesPerMeter));
    painter.begin(&image);
}

WindowDC::WindowDC(const QWidget& window)
    : detail::WindowSurface(window), PainterDC(painter, false, window.rect(), window.palette()),
      m_screenSize(window.screen() ? window.screen()->size() : QSize(window.width(), window.height())) {}

int WindowDC::GetDeviceCaps(DeviceCap cap) const {
    if (cap == DeviceCap::HorzRes) return m_screenSize.width();
    if (cap == DeviceCap::VertRes) return m_screenSize.height();
    return PainterDC::GetDeviceCaps(cap);
}

}  // namespace platform
