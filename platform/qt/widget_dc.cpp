// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/widget_dc.h"

#include <QWidget>

namespace platform {

// The painter is already active when PainterDC receives it, because this base is constructed
// first.
detail::MeasuringSurface::MeasuringSurface() { painter.begin(&picture); }

// Size and palette are read once, here; a context kept across a resize still reports the old size.
WidgetDC::WidgetDC(const QWidget& widget)
    : PainterDC(painter, false, QRect(0, 0, widget.width(), widget.height()), widget.palette()),
      m_width(widget.width()), m_height(widget.height()) {}

WidgetDC::~WidgetDC() = default;

int WidgetDC::GetDeviceCaps(DeviceCap cap) const {
    switch (cap) {
        case DeviceCap::HorzRes: return m_width;
        case DeviceCap::VertRes: return m_height;
        default: return PainterDC::GetDeviceCaps(cap);
    }
}

}  // namespace platform
