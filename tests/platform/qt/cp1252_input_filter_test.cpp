/*
 * Checks that edit fields accept only characters that code page 1252 can encode, both when typed
 * and when pasted by key. Each test installs the filter on a fresh field, watches its Refused
 * signal with a spy, and then compares the field's text and the signal count. Typing is judged
 * character by character, whereas a paste is accepted or refused as a whole. The typing check is a
 * template shared by the single-line and multi-line fields.
 */
#include "platform/qt/cp1252_input_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// QTest's key helpers know only ASCII, so characters are sent as bare key events with text.
void Type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

template <class Edit>
void ExpectTypingKeepsOnlyCp1252(Edit& edit, QString (*text)(const Edit&)) {
    QSignalSpy refused(platform::Cp1252InputFilter::Install(&edit), &platform::Cp1252InputFilter::Refused);
    Type(&edit, QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));  // all encodable
    EXPECT_EQ(refused.count(), 0);
    Type(&edit, QString::fromUtf8("\xE2\x98\x83" "x\xC5\x81"));  // snowman, x, L-stroke
    EXPECT_EQ(text(edit), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC" "x"));
    // The snowman and the L-stroke arrive as separate key events and are counted separately, while
    // the "x" between them gets through.
    EXPECT_EQ(refused.count(), 2);
}
}  // namespace

TEST(Cp1252InputFilter, TypedCharactersOutsideTheCodePageAreRefused) {
    QLineEdit line;
    // The template argument is spelled out because a lambda converts to a function pointer but
    // cannot have Edit deduced from it.
    ExpectTypingKeepsOnlyCp1252<QLineEdit>(line, [](const QLineEdit& e) { return e.text(); });
    QPlainTextEdit multi;
    ExpectTypingKeepsOnlyCp1252<QPlainTextEdit>(multi, [](const QPlainTextEdit& e) { return e.toPlainText(); });
}

TEST(Cp1252InputFilter, PasteByKeyIsRefusedWhenTheClipboardHoldsSuchACharacter) {
    QLineEdit edit;
    QSignalSpy refused(platform::Cp1252InputFilter::Install(&edit), &platform::Cp1252InputFilter::Refused);
    QApplication::clipboard()->setText(QString::fromUtf8("a\xE2\x98\x83"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QString());
    // One signal for the whole paste: even the encodable "a" stays out.
    EXPECT_EQ(refused.count(), 1);
    QApplication::clipboard()->setText(QString::fromUtf8("d\xC3\xA9j\xC3\xA0"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QString::fromUtf8("d\xC3\xA9j\xC3\xA0"));
    EXPECT_EQ(refused.count(), 1);
}
