// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/qt_message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QPushButton>
#include <QTimer>
#include <tuple>

using namespace platform;

// Turns message requests into QMessageBox objects and checks their look, their default button and
// the answer they give back. The caption belongs to the service, while each request brings its own
// text, buttons, icon and, if wanted, a default answer. Most tests inspect the box that Create
// returns without waiting for an answer; the last one lets Show run its modal loop and presses a
// button from a timer.
TEST(QtMessageBoxes, BoxCarriesTitleTextIconAndButtonsOfTheRequest) {
    const QtMessageBoxes service("Tarvik \x96 test");
    // The last field is the button expected as default when the request names none, which is the
    // first of its set.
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
        // Caption and text arrive as Windows-1252 bytes: \x96 must become an en dash and \x80 a
        // euro sign, written below as UTF-8.
        const auto box = service.Create({18, "You cannot <b>turn</b>\nall off \x80", c.buttons, c.icon}, nullptr);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Tarvik \xE2\x80\x93 test"));
        EXPECT_EQ(box->text(), QString::fromUtf8("You cannot <b>turn</b>\nall off \xE2\x82\xAC"));
        // As plain text the <b> tags stay visible characters; automatic detection could take them
        // for markup.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->standardButtons(), c.qtButtons);
        EXPECT_EQ(box->icon(), c.qtIcon);
        EXPECT_EQ(box->defaultButton(), box->button(c.first));
    }
}

// A question that names the answer keeping both sides' work has that as its default, for Enter
// and for a box nobody answers.
TEST(QtMessageBoxes, TheRequestsDefaultAnswerIsTheDefaultButton) {
    const QtMessageBoxes service("Tarvik");
    for (const auto& [buttons, answer, button] :
         {std::tuple{MessageButtons::YesNo, IDNO, QMessageBox::No},
          std::tuple{MessageButtons::YesNoCancel, IDNO, QMessageBox::No},
          std::tuple{MessageButtons::YesNoCancel, IDCANCEL, QMessageBox::Cancel}}) {
        const MessageRequest request{7, "Reload?", buttons, MessageIcon::Exclamation, answer};
        const auto box = service.Create(request, nullptr);
        EXPECT_EQ(box->defaultButton(), box->button(button));
        // DefaultAnswer works from the request alone, without a box, and has to agree with the
        // button chosen above.
        EXPECT_EQ(DefaultAnswer(request), answer);
    }
}

// A short text would make the box narrower than its caption, which the title bar then cuts.
TEST(QtMessageBoxes, ABoxIsWideEnoughForItsWholeCaption) {
    const QString caption = "Tarvik Windows Application";
    const QtMessageBoxes service(caption.toStdString());
    for (const char* text : {"Please enter a valid day.", "Tarvik is already running.", "OK"}) {
        const auto box = service.Create({5, text, MessageButtons::Ok, MessageIcon::None}, nullptr);
        // The box is shown first so that its layout is done and its width is the one the user
        // sees.
        box->show();
        const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        // Room for the caption and at least a window icon and a close button beside it.
        const int buttons = 2 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
        EXPECT_GE(box->width(), title.horizontalAdvance(caption) + buttons) << text;
        // The extra width must not come from padding the text, which has to stay exactly as
        // requested.
        EXPECT_EQ(box->text(), text);
    }
}

TEST(QtMessageBoxes, ShowAnswersWithTheButtonPressed) {
    QtMessageBoxes service("Tarvik");
    // Show blocks until the box is answered, so the click is queued beforehand. The timer fires
    // once the box's own event loop runs, when the box is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(service.Show({10, "Delete?", MessageButtons::YesNo, MessageIcon::Question}), IDNO);
    // ResultOf is static and maps a Qt button to its answer code, so these two need no box.
    EXPECT_EQ(QtMessageBoxes::ResultOf(QMessageBox::Cancel), IDCANCEL);
    EXPECT_EQ(QtMessageBoxes::ResultOf(QMessageBox::Ok), IDOK);
}
