#pragma once
// A device context of a window outside its painting, for measuring text and converting
// coordinates; what is drawn on it goes nowhere. Its HORZRES and VERTRES are the screen's.
#include <QImage>
#include <QPainter>

#include "platform/qt/painter_dc.h"

class QWidget;

namespace platform {

namespace detail {
// Constructed before the device context that draws on it.
struct WindowSurface {
    explicit WindowSurface(const QWidget& window);
    QImage image;
    QPainter painter;
};
}  // namespace detail

class WindowDC : private detail::WindowSurface, public PainterDC {
public:
    explicit WindowDC(const QWidget& window);
    int GetDeviceCaps(DeviceCap cap) const override;

private:
    QSize m_screenSize;
};

}  // namespace platform
