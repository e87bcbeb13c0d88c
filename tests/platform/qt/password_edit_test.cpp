// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/password_edit.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/core/dialog_template.h"
#include "platform/qt/template_widgets.h"

using namespace platform;

namespace {
// Where the buffer that holds text begins: a text may move within its buffer.
const void* BufferOf(const QString& text) { return text.constData() - text.data_ptr().freeSpaceAtBegin(); }
}  // namespace

// A template's password field types into one buffer and keeps no history of the keys; taking
// its text overwrites that buffer where it lies, so no copy of the password stays in the field.
TEST(PasswordEdit, TakingTheTextOverwritesTheFieldsOwnBuffer) {
    TemplateLineEdit field(ws::CHILD | ws::VISIBLE | ws::BORDER | es::PASSWORD, nullptr);
    for (const char* password : {"open sesame 1", "and a second one, somewhat longer than the first"}) {
        QTest::keyClick(&field, password[0]);
        const void* buffer = BufferOf(field.text());
        QTest::keyClicks(&field, password + 1);
        QTest::keyClick(&field, Qt::Key_Home);
        QTest::keyClick(&field, 'x');
        QTest::keyClick(&field, Qt::Key_Backspace);
        EXPECT_EQ(field.text(), password);
        EXPECT_EQ(BufferOf(field.text()), buffer) << "the text was copied, and the copy left behind";
        EXPECT_FALSE(field.isUndoAvailable());

        const QString seen = field.text();  // keeps the field's buffer alive to look at
        std::string taken = TakePasswordText(field);
        EXPECT_EQ(taken, password);
        EXPECT_EQ(seen, QString(seen.size(), QChar(0)));
        EXPECT_TRUE(field.text().isEmpty());
    }
}
