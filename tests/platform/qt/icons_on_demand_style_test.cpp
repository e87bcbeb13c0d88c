// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/icons_on_demand_style.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

// An icon asked for now and drawn later is the style's own, in every size and direction, even
// after a copy of the icon outlived the call that asked for it.
TEST(IconsOnDemandStyle, DrawsTheStylesOwnIcons) {
    platform::IconsOnDemandStyle onDemand(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (auto icon : {QStyle::SP_TitleBarCloseButton, QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning})
        for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            QIcon asked;
            {
                const QIcon copied = onDemand.standardIcon(icon, &option, nullptr);
                asked = copied;
            }
            const QIcon own = fusion->standardIcon(icon, &option, nullptr);
            EXPECT_FALSE(asked.isNull());
            EXPECT_EQ(asked.availableSizes(), own.availableSizes()) << icon;
            for (int size : {16, 32})
                EXPECT_EQ(asked.pixmap(size).toImage(), own.pixmap(size).toImage()) << icon << " " << size << " " << direction;
        }
}
