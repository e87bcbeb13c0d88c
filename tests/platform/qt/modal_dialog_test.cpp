// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/modal_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "platform/core/message_box.h"
#include "platform/qt/control_access.h"

using namespace platform;

namespace {
DialogTemplate OptionsTemplate() {
    using namespace ws;
    DialogTemplate t;
    t.caption = "Options";
    t.style = POPUP | CAPTION | ds::MODALFRAME;
    t.cx = 120;
    t.cy = 50;
    // The order of the items is the tab order, so the edit field, being first, gets the focus when
    // the dialog opens. The default button is the one that Return presses.
    t.items = {
        {"EDIT", CHILD | VISIBLE | BORDER | TABSTOP, 121, "", 4, 4, 60, 12},
        {"BUTTON", CHILD | VISIBLE | bs::AUTOCHECKBOX | TABSTOP, 117, "&Confirm", 4, 20, 60, 10},
        {"BUTTON", CHILD | VISIBLE | bs::DEFPUSHBUTTON | TABSTOP, IDC_OK, "OK", 70, 4, 40, 14},
        {"BUTTON", CHILD | VISIBLE | bs::PUSHBUTTON | TABSTOP, IDC_CANCEL, "Cancel", 70, 22, 40, 14},
    };
    return t;
}

class OptionsDialog : public ModalDialog {
public:
    OptionsDialog() : ModalDialog(OptionsTemplate()) {}
    // The same code serves both directions, filling the controls at the start and reading them
    // back on OK. The length check follows directly on the field it belongs to, and a refusal
    // there ends the exchange before the check box is read.
    void DoDataExchange(DataExchange* pDX) override {
        DDX_Text(pDX, 121, m_strFind);
        DDV_MaxChars(pDX, m_strFind, 3);
        DDX_Check(pDX, 117, m_bConfirm);
    }
    std::string m_strFind = "ab";
    int m_bConfirm = 1;
};

// Runs steps one after another once the dialog is up.
void WhenShown(std::function<void(ModalDialog&)> step) {
    // Must be called before DoModal, which does not return until the dialog ends: the timer fires
    // once the dialog's own event loop runs. The step is captured by value because it runs after
    // this function has returned.
    QTimer::singleShot(0, [step] {
        auto* dialog = dynamic_cast<ModalDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        step(*dialog);
    });
}
}  // namespace

TEST(ModalDialog, OkExchangesBackAndEndsWithOne) {
    OptionsDialog dialog;
    WhenShown([](ModalDialog& d) {
        EXPECT_EQ(d.focusWidget(), FindControl(d, 121));  // the first tab stop
        EXPECT_EQ(GetControlText(FindControl(d, 121)), "ab");
        qobject_cast<QLineEdit*>(FindControl(d, 121))->setText("xyz");
        // One click turns the initial 1 into 0, which shows that OK carries the control's state
        // back into the member.
        qobject_cast<QCheckBox*>(FindControl(d, 117))->click();
        QTest::keyClick(&d, Qt::Key_Return);  // the default button
    });
    EXPECT_EQ(dialog.DoModal(), IDC_OK);
    EXPECT_EQ(dialog.m_strFind, "xyz");
    EXPECT_EQ(dialog.m_bConfirm, 0);
}

TEST(ModalDialog, RefusedEntryKeepsTheDialogOpenAndEscapeCancels) {
    ScriptedMessageBoxes boxes;
    OptionsDialog dialog;
    WhenShown([&boxes](ModalDialog& d) {
        // Seven characters against a limit of three, so the OK that follows is refused with one
        // message.
        qobject_cast<QLineEdit*>(FindControl(d, 121))->setText("toolong");
        qobject_cast<QPushButton*>(FindControl(d, IDC_OK))->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxes.Requests().size(), 1u);
        // Besides testing Cancel, this lets DoModal return, since the refused OK has left the
        // dialog open.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDC_CANCEL);
    EXPECT_EQ(dialog.m_bConfirm, 1);  // never reached by the refused exchange
}
