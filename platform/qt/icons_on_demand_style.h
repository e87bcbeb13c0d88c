// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The application's style with its standard icons read when they are first drawn or measured
// rather than when they are asked for: Qt's menu bar, tool bar and MDI windows each ask for
// several as they are made, and the first image read loads every image plugin there is.
#include <QProxyStyle>

namespace platform {

class IconsOnDemandStyle : public QProxyStyle {
public:
    // styleName: the style to draw with, such as the application's QStyle::name().
    explicit IconsOnDemandStyle(const QString& styleName) : QProxyStyle(styleName) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace platform
