// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/qt_message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace platform;

TEST(QtMessageBoxes, BoxCarriesTitleTextIconAndButtonsOfTheRequest) {
    const QtMessageBoxes service("Tarvik \x96 test");
    struct Case { MessageButtons buttons; MessageIcon icon; QMessageBox::StandardButtons qtButtons;
                  QMessageBox::Icon qtIcon; QMessageBox::StandardButton first; };
    const Case cases[] = {
        {MessageButtons::Ok, MessageIcon::Exclamation, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok},
        {MessageButtons::OkCancel, MessageIcon::Stop, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Critical,
         QMessageBox::Ok},
        {MessageButtons::YesNo, MessageIcon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
         QMessageBox::Yes},
        {MessageButtons::YesNoCancel, MessageIcon::None, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::NoIcon, QMessageBox::Yes},
    };
    for (const auto& c : cases) {
        const auto box = service.Create({18, "You cannot <b>turn</b>\nall off \x80", c.buttons, c.icon}, nullptr);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Tarvik \xE2\x80\x93 test"));
        EXPECT_EQ(box->text(), QString::fromUtf8("You cannot <b>turn</b>\nall off \xE2\x82\xAC"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->standardButtons(), c.qtButtons);
        EXPECT_EQ(box->icon(), c.qtIcon);
        EXPECT_EQ(box->defaultButton(), box->button(c.first));
    }
}

TEST(QtMessageBoxes, ShowAnswersWithTheButtonPressed) {
    QtMessageBoxes service("Tarvik");
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(service.Show({10, "Delete?", MessageButtons::YesNo, MessageIcon::Question}), IDNO);
    EXPECT_EQ(QtMessageBoxes::ResultOf(QMessageBox::Cancel), IDCANCEL);
    EXPECT_EQ(QtMessageBoxes::ResultOf(QMessageBox::Ok), IDOK);
}
