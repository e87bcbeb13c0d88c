// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "tests/tarvik/shell/dialog_driver.h"

#include "platform/core/beep.h"
#include "platform/core/message_box.h"
#include "platform/qt/qt_text.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/resources/warranty_text.h"
#include "tarvik/shell/about_dialog.h"
#include "tarvik/shell/application_dialogs.h"
#include "tarvik/shell/text_display_dialog.h"

using namespace tarvik;

namespace {

// The centre of the icon as the template places it, in the dialog's pixels.
QPoint IconCentre(const QDialog& dialog) {
    // The icon is recognised as the first label that holds a pixmap, so no control id is needed.
    for (QWidget* control : platform::FormControls(dialog)) {
        auto* label = qobject_cast<QLabel*>(control);
        if (label && !label->pixmap().isNull()) return label->geometry().center();
    }
    // The failure is recorded but does not stop the caller, which goes on with the point (0, 0).
    ADD_FAILURE() << "no icon";
    return {};
}

}  // namespace

TEST(AboutDialogTest, ClickOnTheIconOrVTogglesTheRevisionLabel) {
    CAboutDialog about;
    ShowActive(about);
    auto* label = Control<QLabel>(about, IDC_REVISION_LABEL);
    EXPECT_EQ(label->text(), "[ rev. 3 ]");
    EXPECT_FALSE(label->isVisible());

    // Two clicks at the same place show the label and hide it again, so that V starts from a
    // hidden label below.
    ClickAt(about, IconCentre(about));
    EXPECT_TRUE(label->isVisible());
    ClickAt(about, IconCentre(about));
    EXPECT_FALSE(label->isVisible());

    PressKey(about, Qt::Key_V);
    EXPECT_TRUE(label->isVisible());
    PressKey(about, Qt::Key_V, Qt::AltModifier);
    // The label may be hidden only after some events have run, so this waits for it. The next
    // check makes sure that Alt+V has not closed the box.
    EXPECT_TRUE(QTest::qWaitFor([label] { return !label->isVisible(); }));
    EXPECT_TRUE(about.isVisible());

    ClickAt(about, IconCentre(about));
    PressKey(about, Qt::Key_Return);  // the hot spot took the focus, yet Enter is still OK
    EXPECT_EQ(about.result(), IDOK);
    // isHidden reads the label's own state. isVisible would be false here in any case, because the
    // dialog around the label has closed.
    EXPECT_FALSE(label->isHidden());  // and the click before it showed the label once more
}

TEST(AboutDialogTest, EachBoxStartsWithTheLabelHidden) {
    {
        // The first box is destroyed, with its label showing, before the second is made, so a
        // state kept outside the dialog object would appear in the second.
        CAboutDialog about;
        ShowActive(about);
        PressKey(about, Qt::Key_V);
    }
    CAboutDialog about;
    ShowActive(about);
    EXPECT_FALSE(Control(about, IDC_REVISION_LABEL)->isVisible());
    EXPECT_EQ(about.m_bRevisionShown, 0);
}

TEST(AboutDialogTest, EndsWithOneTwoOrWarrantyInfo) {
    struct Case {
        std::function<void(QDialog&)> act;
        int result;
    };
    const Case cases[] = {
        {[](QDialog& d) { ClickOn(Control(d, IDOK)); }, IDOK},
        {[](QDialog& d) { PressKey(d, Qt::Key_Return); }, IDOK},
        {[](QDialog& d) { PressKey(d, Qt::Key_Escape); }, IDCANCEL},
        {[](QDialog& d) { ClickOn(Control(d, IDC_WARRANTY_INFO)); }, IDC_WARRANTY_INFO},
    };
    for (const Case& c : cases) {
        CAboutDialog about;
        // The action must be set up before DoModal, which returns only when the dialog has ended.
        WhenModal(c.act);
        EXPECT_EQ(about.DoModal(), c.result);
    }
}

TEST(TextDisplayDialogTest, ShowsTheWarrantyTextInFullReadOnlyAndWrapped) {
    CTextDisplayDialog dialog;
    dialog.m_strResourceName = "warrantytext";  // found without regard to case
    ShowActive(dialog);
    auto* text = Control<QPlainTextEdit>(dialog, IDC_TEXT);
    // The control's text is compared with the whole resource, so a line ending changed on the way
    // and not changed back would fail here.
    EXPECT_EQ(platform::FromQString(platform::GetControlText(text)), std::string(WarrantyText()));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);  // longer than the field: it scrolls
    EXPECT_EQ(dialog.focusWidget(), text);
    EXPECT_FALSE(Control(dialog, IDC_MORE)->isVisible());

    // Neither typed letters nor Delete may alter the text, which is compared again in full
    // afterwards.
    QTest::keyClicks(text, "typed");
    PressKey(dialog, Qt::Key_Delete);
    EXPECT_EQ(platform::FromQString(platform::GetControlText(text)), std::string(WarrantyText()));
    PressKey(dialog, Qt::Key_Return);  // "Done" is the default button
    EXPECT_EQ(dialog.result(), IDOK);
}

TEST(TextDisplayDialogTest, MissingResourceBeepsAndLeavesTheFieldEmpty) {
    // The beep counter and the scripted message boxes have to exist before the dialog is shown,
    // since the missing text is noticed while it opens.
    platform::CountingBeeps beeps;
    platform::ScriptedMessageBoxes boxes;
    CTextDisplayDialog dialog;
    dialog.m_strResourceName = "NoSuchText";
    ShowActive(dialog);
    EXPECT_EQ(beeps.Count(), 1);
    // The beep is the only sign: no message box appears.
    EXPECT_TRUE(boxes.Ids().empty());
    auto* text = Control<QPlainTextEdit>(dialog, IDC_TEXT);
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_TRUE(text->isReadOnly());
    // With a text loaded the focus is in the field; without one it stays on the OK button.
    EXPECT_EQ(dialog.focusWidget(), Control(dialog, IDOK));  // the first tab stop
    ClickOn(Control(dialog, IDOK));
    EXPECT_EQ(dialog.result(), IDOK);
}

// The button is hidden unless m_bShowMore is set before the dialog is shown. Clicking it closes
// the dialog with the button's own id as the result, so a caller can tell it from IDOK.
TEST(TextDisplayDialogTest, MoreIsShownOnRequestAndEndsWith105) {
    CTextDisplayDialog dialog;
    dialog.m_strResourceName = std::string(kWarrantyTextName);
    dialog.m_bShowMore = 1;
    ShowActive(dialog);
    ASSERT_TRUE(Control(dialog, IDC_MORE)->isVisible());
    ClickOn(Control(dialog, IDC_MORE));
    EXPECT_EQ(dialog.result(), IDC_MORE);
}

TEST(ShowAboutBoxTest, WarrantyInfoClosesTheBoxAndShowsTheTextUntilDone) {
    // Set only inside the inner action, so the test also fails if the text dialog never opens.
    bool textShown = false;
    WhenModal([&textShown](QDialog& about) {
        EXPECT_EQ(about.windowTitle(), "About Tarvik");
        ClickOn(Control(about, IDC_WARRANTY_INFO));
        // The second action is set up from within the first, after the click that ends the about
        // box, so it meets the text dialog and not the box that is closing. Both run while
        // ShowAboutBox is still on the stack.
        WhenModal([&textShown](QDialog& text) {
            EXPECT_EQ(VisibleDialogs(), 1);  // the about box has gone
            EXPECT_EQ(text.windowTitle(), "Text Display Dialog");
            textShown = !Control<QPlainTextEdit>(text, IDC_TEXT)->toPlainText().isEmpty();
            ClickOn(Control(text, IDOK));
        });
    });
    ShowAboutBox();
    EXPECT_TRUE(textShown);
    // ShowAboutBox returns only after both dialogs have ended, so no modal window may be left.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
