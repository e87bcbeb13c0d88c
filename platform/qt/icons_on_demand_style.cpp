// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/icons_on_demand_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <optional>

namespace platform {
namespace {

// Asks the style for its icon the first time the icon is needed. Nothing of the caller's is
// kept: its option and widget may be gone by then, so only the layout direction is.
class OnDemandIconEngine : public QIconEngine {
public:
    OnDemandIconEngine(const QStyle* style, QStyle::StandardPixmap icon, Qt::LayoutDirection direction)
        : m_style(style), m_icon(icon), m_direction(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Every standard icon of the styles has a picture; asking would read it.
    bool isNull() override { return !m_style; }
    QString key() const override { return QStringLiteral("OnDemandIconEngine"); }
    QIconEngine* clone() const override { return new OnDemandIconEngine(*this); }

private:
    const QIcon& Icon() {
        if (!m_read) {
            QStyleOption option;
            option.direction = m_direction;
            m_read = m_style ? m_style->standardIcon(m_icon, &option) : QIcon();
        }
        return *m_read;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_icon;
    Qt::LayoutDirection m_direction;
    std::optional<QIcon> m_read;
};

}  // namespace

QIcon IconsOnDemandStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    const Qt::LayoutDirection direction =
        option ? option->direction : widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    return QIcon(new OnDemandIconEngine(baseStyle(), icon, direction));
}

}  // namespace platform
