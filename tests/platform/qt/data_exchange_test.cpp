// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/data_exchange.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "platform/core/message_box.h"
#include "platform/core/string_table.h"
#include "platform/qt/control_access.h"
#include "platform/qt/dialog_builder.h"

using namespace platform;

namespace {
DialogTemplate ExchangeTemplate() {
    using namespace ws;
    const uint32_t edit = CHILD | VISIBLE | BORDER | TABSTOP;
    // GROUP on 303 starts the radio group and GROUP on 306 ends it, so 303, 304 and 305 are the
    // values 0, 1 and 2 of the exchanged index.
    const uint32_t radio = CHILD | VISIBLE | bs::AUTORADIOBUTTON;
    DialogTemplate t;
    t.cx = 200;
    t.cy = 100;
    t.items = {
        {"EDIT", edit | GROUP, 301, "", 4, 4, 60, 12},
        {"EDIT", edit, 302, "", 70, 4, 30, 12},
        {"BUTTON", radio | GROUP | TABSTOP, 303, "&A", 4, 20, 30, 10},
        {"BUTTON", radio, 304, "&B", 40, 20, 30, 10},
        {"BUTTON", radio, 305, "&C", 76, 20, 30, 10},
        {"BUTTON", CHILD | VISIBLE | bs::AUTOCHECKBOX | GROUP | TABSTOP, 306, "&Flag", 4, 34, 40, 10},
        {"EDIT", edit | es::MULTILINE | es::WANTRETURN, 307, "", 4, 48, 120, 40},
    };
    return t;
}

class SampleForm : public ExchangeWindow {
public:
    explicit SampleForm(QWidget& form) : ExchangeWindow(form) {}
    // One function serves both directions, and its order matters. Each length check directly
    // follows the exchange of its field, so a failure points at that field, and a failure stops
    // the exchange before later fields are touched.
    void DoDataExchange(DataExchange* pDX) override {
        DDX_Text(pDX, 301, name);
        DDV_MaxChars(pDX, name, 5);
        DDX_Text(pDX, 302, count);
        DDX_Radio(pDX, 303, kind);
        DDX_Check(pDX, 306, flag);
        DDX_TextIfChanged(pDX, 307, note);
        DDV_MaxChars(pDX, note, 20);
    }
    std::string name;
    int count = 0;
    // -1 stands for no checked button in the group.
    int kind = -1;
    int flag = 0;
    std::string note;
};

class DataExchangeTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static const StringResource strings[] = {{IDS_PARSE_INT, "Please enter a whole number."},
                                                 {IDS_PARSE_STRING_SIZE, "Please enter no more than %1 characters."}};
        RegisterStrings(strings);
    }
    // ExchangeWindow takes the form by reference, so form is declared before exchange. The
    // controls are built in the body, before any test calls UpdateData.
    DataExchangeTest() : exchange(form) { BuildControls(ExchangeTemplate(), form); }
    template <class T = QWidget>
    T* Control(int id) { return qobject_cast<T*>(FindControl(form, id)); }

    QWidget form;
    SampleForm exchange;
    ScriptedMessageBoxes boxes;
};
}  // namespace

TEST_F(DataExchangeTest, MembersGoIntoControlsAndBack) {
    // Members hold code page 1252 bytes, in which 0x80 is the euro sign, while the fields hold
    // Unicode.
    exchange.name = "\x80uro";
    exchange.count = -12;
    exchange.kind = 1;
    exchange.flag = 1;
    // The member uses CR LF, but the plain text edit reports its line breaks as a bare LF. Reading
    // back has to restore the CR.
    exchange.note = "one\r\ntwo";
    ASSERT_TRUE(exchange.UpdateData(false));
    EXPECT_EQ(Control<QLineEdit>(301)->text(), QString::fromUtf8("\xE2\x82\xAC" "uro"));
    EXPECT_EQ(Control<QLineEdit>(302)->text(), "-12");
    EXPECT_TRUE(Control<QRadioButton>(304)->isChecked());
    EXPECT_EQ(Control<QPlainTextEdit>(307)->toPlainText(), "one\ntwo");

    // Surrounding blanks and a leading plus are accepted and read as 7.
    Control<QLineEdit>(302)->setText(" +7 ");
    Control<QRadioButton>(305)->click();
    // appendPlainText starts a new paragraph, which comes back as one more CR LF in the member.
    Control<QPlainTextEdit>(307)->appendPlainText("three");
    SetButtonCheck(Control(306), 0);
    ASSERT_TRUE(exchange.UpdateData(true));
    EXPECT_EQ(exchange.name, "\x80uro");
    EXPECT_EQ(exchange.count, 7);
    EXPECT_EQ(exchange.kind, 2);
    EXPECT_EQ(exchange.flag, 0);
    EXPECT_EQ(exchange.note, "one\r\ntwo\r\nthree");

    // The group had its third button checked, so showing -1 must actively uncheck it. Otherwise
    // reading back would give 2.
    exchange.kind = -1;  // no button checked, also in an exclusive group
    ASSERT_TRUE(exchange.UpdateData(false));
    ASSERT_TRUE(exchange.UpdateData(true));
    EXPECT_EQ(exchange.kind, -1);
    EXPECT_TRUE(boxes.Ids().empty());
}

TEST_F(DataExchangeTest, TooLongTextFailsWithTheFocusAndSelectionInItsField) {
    ASSERT_TRUE(exchange.UpdateData(false));
    // The focus starts on another control, so finding it on 301 afterwards proves that the failure
    // moved it.
    Control(306)->setFocus();
    // Six characters against a limit of 5. The 5 also replaces %1 in the message. Field 302 gets a
    // valid number, so a count still at 0 shows that the exchange stopped before it.
    Control<QLineEdit>(301)->setText("sixsix");
    Control<QLineEdit>(302)->setText("5");
    EXPECT_FALSE(exchange.UpdateData(true));
    ASSERT_EQ(boxes.Ids(), std::vector<unsigned>{IDS_PARSE_STRING_SIZE});
    EXPECT_EQ(boxes.Requests()[0].text, "Please enter no more than 5 characters.");
    EXPECT_EQ(form.focusWidget(), Control(301));
    EXPECT_EQ(Control<QLineEdit>(301)->selectedText(), "sixsix");
    EXPECT_EQ(exchange.name, "sixsix");  // exchanged before the check refused it
    EXPECT_EQ(exchange.count, 0);        // never reached
}

TEST_F(DataExchangeTest, NumbersThatDoNotParseAreRefused) {
    struct Case { const char* text; bool ok; int value; };
    // Text is taken as a number entirely or not at all: "12x" does not store 12, and "99999999999"
    // does not fit a 32-bit int. Refused cases expect the 0 that count is reset to before each
    // round.
    const Case cases[] = {{"12", true, 12}, {" 12\t", true, 12}, {"+7", true, 7}, {"-3", true, -3}, {"", false, 0},
                          {"abc", false, 0}, {"12x", false, 0}, {"+-1", false, 0}, {"99999999999", false, 0}};
    for (const auto& c : cases) {
        // The recorded boxes add up over the rounds, so without this a later case would see the
        // boxes of earlier ones.
        boxes.Clear();
        exchange.count = 0;
        Control<QLineEdit>(302)->setText(c.text);
        EXPECT_EQ(exchange.UpdateData(true), c.ok) << c.text;
        EXPECT_EQ(exchange.count, c.value) << c.text;
        EXPECT_EQ(boxes.Ids(), c.ok ? std::vector<unsigned>{} : std::vector<unsigned>{IDS_PARSE_INT}) << c.text;
        if (!c.ok) {
            EXPECT_EQ(form.focusWidget(), Control(302)) << c.text;
        }
    }
}

TEST_F(DataExchangeTest, NotificationsDuringAnExchangeReachNoHandler) {
    int changes = 0, clicks = 0;
    // The handlers cover a line edit, a plain text edit and a radio button, which all change in
    // the UpdateData below. A handler run at that point could act on a half-filled form.
    exchange.OnNotify(301, Notification::Change, [&] { ++changes; });
    exchange.OnNotify(307, Notification::Change, [&] { ++changes; });
    exchange.OnNotify(304, Notification::Clicked, [&] { ++clicks; });
    exchange.name = "abc";
    exchange.note = "note";
    exchange.kind = 1;
    ASSERT_TRUE(exchange.UpdateData(false));
    EXPECT_EQ(changes, 0);

    // The same handlers do run once the exchange is over, so the zero above is not due to a
    // missing connection.
    QTest::keyClick(Control(301), Qt::Key_D);
    Control<QRadioButton>(304)->click();  // already checked: still a click
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(exchange.IsExchanging());
}

TEST_F(DataExchangeTest, UnchangedTextIsNotSetAgain) {
    auto* edit = Control<QLineEdit>(301);
    SetWindowTextIfChanged(edit, "abc");
    // QLineEdit::setText moves the cursor to the end. A cursor still at 1 therefore shows that the
    // second call did not set the text at all.
    edit->setCursorPosition(1);
    QSignalSpy spy(edit, &QLineEdit::textChanged);
    SetWindowTextIfChanged(edit, "abc");
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_EQ(spy.count(), 0);
    SetWindowTextIfChanged(edit, "abd");
    EXPECT_EQ(spy.count(), 1);

    auto* note = Control<QPlainTextEdit>(307);
    // Filled before the spy exists, so that only the repeated call is counted.
    SetWindowTextIfChanged(note, "a\r\nb");
    QSignalSpy noteSpy(note, &QPlainTextEdit::textChanged);
    SetWindowTextIfChanged(note, "a\r\nb");  // the same text once its line breaks are CR LF
    EXPECT_EQ(noteSpy.count(), 0);
}

TEST_F(DataExchangeTest, FailWhileShowingLeavesTheFocusAlone) {
    struct Failing : ExchangeWindow {
        using ExchangeWindow::ExchangeWindow;
        void DoDataExchange(DataExchange* pDX) override {
            // Makes 302 the current field, the one a failure while reading would move the focus
            // to.
            pDX->PrepareEditCtrl(302);
            EXPECT_EQ(pDX->LastControlId(), 302);
            pDX->Fail();
        }
    } failing(form);
    Control(306)->setFocus();
    EXPECT_FALSE(failing.UpdateData(false));
    EXPECT_EQ(form.focusWidget(), Control(306));
    // An id without a control throws std::invalid_argument, unlike a refused value, which makes
    // UpdateData return false.
    EXPECT_THROW(DataExchange(form, true).PrepareCtrl(999), std::invalid_argument);
}

TEST_F(DataExchangeTest, LineBreakBytesOfAnUneditedNoteComeBackAsTheyWere) {
    auto* field = Control<QPlainTextEdit>(307);
    // None of these has CR LF for every break and nothing else except the last one's first break,
    // and the field cannot show the difference. The original bytes survive only if an unedited
    // field leaves the member as it was.
    for (const std::string note : {"a\nb", "a\rb", "a\r\r\nb", "a\r\nb\n"}) {
        exchange.note = note;
        ASSERT_TRUE(exchange.UpdateData(false));
        ASSERT_TRUE(exchange.UpdateData(true));
        EXPECT_EQ(exchange.note, note);
        // Set again unchanged: no change notification, which would count as typing.
        QSignalSpy spy(field, &QPlainTextEdit::textChanged);
        ASSERT_TRUE(exchange.UpdateData(false));
        EXPECT_EQ(spy.count(), 0);
    }
    // Once the user edits the note, its line breaks are the field's own: CR LF.
    exchange.note = "a\nb";
    ASSERT_TRUE(exchange.UpdateData(false));
    // The key press has to land after the "b" to give "bc". This single edit also turns the
    // untouched break before it into CR LF.
    field->moveCursor(QTextCursor::End);
    QTest::keyClick(field, Qt::Key_C);
    ASSERT_TRUE(exchange.UpdateData(true));
    EXPECT_EQ(exchange.note, "a\r\nbc");
}
