// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A device context on a widget outside its paint event, for measuring text and converting
// coordinates: it draws nothing, and its device is as large as the widget.
#include <QPainter>
#include <QPicture>

#include "platform/qt/painter_dc.h"

class QWidget;

namespace platform {

namespace detail {
// Constructed before the PainterDC that paints on it.
struct MeasuringSurface {
    QPicture picture;
    QPainter painter;
    MeasuringSurface();
};
}  // namespace detail

class WidgetDC : private detail::MeasuringSurface, public PainterDC {
public:
    explicit WidgetDC(const QWidget& widget);
    ~WidgetDC() override;
    int GetDeviceCaps(DeviceCap cap) const override;

private:
    int m_width;
    int m_height;
};

}  // namespace platform
