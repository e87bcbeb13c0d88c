// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/dialog_builder.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>
#include <cmath>

#include "platform/core/beep.h"
#include "platform/qt/control_access.h"
#include "platform/qt/fonts.h"

using namespace platform;

namespace {
// Checks that form templates given in dialog units, with window class names and style bits, turn
// into Qt controls that keep the behaviour those styles ask for. The template made here is built
// into a new dialog by the fixture's constructor, so each fixture test starts from untouched
// controls. Tests then reach a control by its id, or by its position in the template where the id
// is -1, and drive it with clicks, keys or accessibility calls. Positions and group marks in the
// template are therefore part of what the tests expect. The tests outside the fixture build forms
// of their own, as they vary the desktop font, the parent widget or the labels.
DialogTemplate SampleTemplate() {
    using namespace ws;
    DialogTemplate t;
    t.caption = "Sample";
    t.style = POPUP | CAPTION | SYSMENU | ds::MODALFRAME;
    // Sizes are in dialog units: four to an average character's width and eight to a line's
    // height, so 160 by 120 is room for 40 characters by 15 lines.
    t.cx = 160;
    t.cy = 120;
    // Tests index into this list: 0 is the "&Name:" label, 2 the group box and 10 the frame. New
    // items belong at the end, or those indexes must move with them. The GROUP marks cut the radio
    // buttons into 202 with 203, and 204 by itself.
    t.items = {
        {"STATIC", CHILD | VISIBLE | ss::RIGHT | GROUP, -1, "&Name:", 4, 6, 30, 8},
        {"EDIT", CHILD | VISIBLE | BORDER | TABSTOP | es::UPPERCASE, 201, "", 36, 4, 80, 12},
        {"BUTTON", CHILD | VISIBLE | bs::GROUPBOX, -1, "&Kind", 4, 20, 112, 30},
        {"BUTTON", CHILD | VISIBLE | bs::AUTORADIOBUTTON | GROUP | TABSTOP, 202, "&First", 8, 32, 40, 10},
        {"BUTTON", CHILD | VISIBLE | bs::AUTORADIOBUTTON, 203, "&Second", 50, 32, 40, 10},
        {"BUTTON", CHILD | VISIBLE | bs::AUTORADIOBUTTON | GROUP | TABSTOP, 204, "&Alone", 8, 54, 40, 10},
        {"BUTTON", CHILD | VISIBLE | bs::AUTOCHECKBOX | TABSTOP | DISABLED, 205, "&Off", 50, 54, 40, 10},
        {"EDIT", CHILD | VISIBLE | BORDER | TABSTOP | es::MULTILINE | es::WANTRETURN | VSCROLL, 206, "", 4, 66, 112,
         30},
        {"EDIT", CHILD | VISIBLE | BORDER | es::MULTILINE | es::RIGHT | es::AUTOHSCROLL, 208, "", 4, 98, 20, 13},
        {"STATIC", CHILD | ss::LEFT, 207, "hidden", 120, 66, 30, 8},
        {"STATIC", CHILD | VISIBLE | ss::BLACKFRAME, -1, "", 0, 0, 160, 120},
        {"BUTTON", CHILD | VISIBLE | bs::DEFPUSHBUTTON | TABSTOP | GROUP, 1, "OK", 120, 4, 36, 14},
    };
    return t;
}

// Types each character as a key press carrying that text (QTest only knows Latin-1 keys).
void Type(QWidget* widget, const QString& text) {
    // The loop takes one UTF-16 unit at a time, so a character outside the basic plane would
    // arrive as two events. sendEvent delivers straight to the widget and returns when it has been
    // handled, so no window needs to be shown or focused.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// googletest makes a new fixture object for every test, so a control that one test checks,
// disables or shows does not carry over to the next. The template is kept beside the dialog so
// that tests can compare each control with the item it came from.
class DialogBuilderTest : public testing::Test {
protected:
    // The substitutions must be in place before the first dialog is built, because the base units,
    // and through them every position, are measured from the font.
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
    DialogBuilderTest() { units = BuildDialog(tmpl, dialog); }
    template <class T = QWidget>
    T* Control(int id) {
        // The cast gives null both for an unknown id and for a control of another class, so a bare
        // call such as Control<QLineEdit>(201) is itself a check of the class. The check is an
        // EXPECT because googletest's ASSERT macros need a function that returns void.
        auto* control = qobject_cast<T*>(FindControl(dialog, id));
        EXPECT_TRUE(control) << id;
        return control;
    }
    void ShowActive() {
        dialog.show();
        // Qt reports a focus widget for the active window, so tests that compare
        // QApplication::focusWidget() have to wait for activation first.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    DialogTemplate tmpl = SampleTemplate();
    QDialog dialog;
    DialogBaseUnits units;
};
}  // namespace

TEST_F(DialogBuilderTest, GeometryFollowsTheFontsBaseUnits) {
    // The expected units are measured from the same font here, so the test holds whichever font
    // the machine supplies. With units of 6 by 13, for example, the dialog would be 160 * 6 / 4 =
    // 240 by 120 * 13 / 8 = 195 pixels, and the edit's height 12 * 13 / 8 = 19, the half pixel
    // being cut off.
    const QFontMetrics fm(DialogFont("MS Sans Serif", 8));
    EXPECT_EQ(units.x, fm.averageCharWidth());
    EXPECT_EQ(units.y, fm.height());
    EXPECT_EQ(dialog.size(), QSize(160 * units.x / 4, 120 * units.y / 8));
    EXPECT_EQ(Control(201)->geometry(), QRect(36 * units.x / 4, 4 * units.y / 8, 80 * units.x / 4, 12 * units.y / 8));
    for (QWidget* control : FormControls(dialog)) {
        // The order property holds the control's index in the template, which ties it to its item
        // even where several items share the id -1.
        const DialogItem& item = tmpl.items[control->property(kOrderProperty).toInt()];
        const Rect r = units.ToPixels(item.x, item.y, item.cx, item.cy);
        EXPECT_EQ(control->geometry(), QRect(r.left, r.top, r.Width(), r.Height())) << item.id;
    }
    EXPECT_EQ(dialog.windowTitle(), "Sample");
    EXPECT_GE(GetDialogBaseUnits().y, 15);  // the system font's cell is 16 pixels
}

// A larger desktop font grows the templates' fonts and with them the dialog units; a smaller one
// leaves the usual sizes.
TEST(DialogBuilderFonts, TheDesktopsFontSizeScalesTemplatesAndScreenFonts) {
    // The application font is shared by the whole test program, so it is put back at the end;
    // otherwise later tests would run with the last case's 7 points.
    const QFont desktop = QApplication::font();
    struct Case { double points; double scale; };
    int usualWidth = 0;
    // Nine points is the usual size: 18 / 9 gives 2 and 13.5 / 9 gives 1.5, while 7 / 9 would be
    // below 1 and is held at 1. The 9 point case must come first, since its width is what the
    // others are measured against.
    for (const Case c : {Case{9, 1}, Case{18, 2}, Case{13.5, 1.5}, Case{7, 1}}) {
        QFont font = desktop;
        font.setPointSizeF(c.points);
        QApplication::setFont(font);
        EXPECT_DOUBLE_EQ(DesktopFontScale(), c.scale) << c.points;
        EXPECT_DOUBLE_EQ(DialogFont("MS Sans Serif", 8).pointSizeF(), 8 * c.scale) << c.points;
        // The sign of the height survives scaling, and halves round away from zero: -13 * 1.5 =
        // -19.5 becomes -20.
        EXPECT_EQ(ScaledForDesktop(FontDesc{"Courier", -13}).height, static_cast<int>(std::lround(-13 * c.scale)));
        QDialog dialog;
        BuildDialog(SampleTemplate(), dialog);
        if (!usualWidth) usualWidth = dialog.width();
        // The width cannot scale exactly, because the average character width is a whole number of
        // pixels. If 6 pixels grew to 11 instead of 12 at double size, the dialog would be about 8
        // percent narrow, still within the 15 allowed.
        EXPECT_NEAR(dialog.width(), usualWidth * c.scale, usualWidth * c.scale * 0.15) << c.points;
    }
    QApplication::setFont(desktop);
}

// A hidden control is not among the dialog's children for assistive tools until it is shown.
TEST_F(DialogBuilderTest, AssistiveToolsFindOnlyTheShownControls) {
    auto names = [&] {
        QStringList shown;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&dialog);
        for (int i = 0; i < iface->childCount(); ++i) {
            shown << iface->child(i)->text(QAccessible::Name);
            EXPECT_EQ(iface->indexOfChild(iface->child(i)), i);
        }
        return shown;
    };
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);
    EXPECT_FALSE(names().contains("hidden"));
    // One less than the template's items, for the hidden control 207; labels, the group box and
    // the frame count as children too.
    EXPECT_EQ(names().size(), static_cast<qsizetype>(tmpl.items.size()) - 1);
    // The dialog itself stays unshown in this test, so the list must go by each control's own
    // hidden flag and not by what is on the screen.
    Control(207)->show();
    EXPECT_TRUE(names().contains("hidden"));
}

TEST_F(DialogBuilderTest, ControlsKeepClassStyleIdAndTemplateOrder) {
    const std::vector<QWidget*> controls = FormControls(dialog);
    ASSERT_EQ(controls.size(), tmpl.items.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(ControlClass(controls[i]), tmpl.items[i].className);
        // This comparison needs the controls as built, so it comes before the lines below that
        // show 207 and disable 201.
        EXPECT_EQ(ControlStyle(controls[i]), tmpl.items[i].style);
        EXPECT_EQ(ControlId(controls[i]), tmpl.items[i].id);
    }
    EXPECT_EQ(Control(206)->objectName(), "IDC_206");
    EXPECT_EQ(controls[0]->objectName(), "IDC_STATIC");
    Control<QLineEdit>(201);
    Control<QLineEdit>(208);  // multi-line in style, but it can never get a second line
    Control<QPlainTextEdit>(206);
    Control<QCheckBox>(205);
    EXPECT_TRUE(Control<QPushButton>(1)->isDefault());
    EXPECT_FALSE(Control(205)->isEnabled());
    EXPECT_TRUE(Control(207)->isHidden());
    // ControlStyle answers for the present state, not for the template: 207 was made without
    // VISIBLE and 201 without DISABLED, and both bits must appear after these calls.
    Control(207)->show();
    Control(201)->setEnabled(false);
    EXPECT_TRUE(ControlStyle(Control(207)) & ws::VISIBLE);
    EXPECT_TRUE(ControlStyle(Control(201)) & ws::DISABLED);
    // The text comes back with its ampersand, as the template wrote it.
    EXPECT_EQ(GetControlText(controls[0]), "&Name:");
    EXPECT_EQ(GetControlText(controls[2]), "&Kind");
}

TEST_F(DialogBuilderTest, TabOrderIsTemplateOrderOfTabStops) {
    std::vector<int> order;
    // The focus chain is a ring through the dialog and also holds widgets inside the controls,
    // such as a text edit's viewport. Those carry no id property and are passed over.
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->property(kIdProperty).isValid()) order.push_back(ControlId(w));
    // 203 and 208 are missing because they lack TABSTOP. 205 is listed although it is disabled, as
    // the focus policy does not depend on that.
    EXPECT_EQ(order, (std::vector<int>{201, 202, 204, 205, 206, 1}));
    EXPECT_EQ(Control(203)->focusPolicy(), Qt::ClickFocus);  // no tab stop
    // The frame over the whole form lets clicks through to the controls under it.
    EXPECT_TRUE(FormControls(dialog)[10]->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(DialogBuilderTest, RadioGroupsEndAtTheNextGroupStyle) {
    auto* first = Control<QRadioButton>(202);
    auto* second = Control<QRadioButton>(203);
    auto* alone = Control<QRadioButton>(204);
    // The lone button is clicked first so that the later clicks could clear it. Qt by default
    // makes all radio buttons of one parent exclusive, so it stays checked only if the group marks
    // are followed.
    alone->click();
    first->click();
    second->click();
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    EXPECT_TRUE(alone->isChecked());

    SetButtonCheck(second, 0);  // an exclusive group can still be left with none checked
    EXPECT_FALSE(second->isChecked());
    EXPECT_EQ(GetButtonCheck(first) + GetButtonCheck(second), 0);
}

TEST_F(DialogBuilderTest, MnemonicsMoveTheFocusWithAltOrAloneOutsideEdits) {
    ShowActive();
    // The group box letter needs a checked button to lead to; checking 203, the second of its
    // group, tells that apart from simply taking the first.
    Control<QRadioButton>(203)->click();
    Control(1)->setFocus();
    QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Control(201));  // "&Name:" leads to its edit

    Control(204)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K);
    EXPECT_EQ(QApplication::focusWidget(), Control(203));  // "&Kind" leads to the checked radio

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
    EXPECT_TRUE(Control<QRadioButton>(202)->isChecked());  // a button's own letter clicks it

    Control(201)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K);
    EXPECT_EQ(QApplication::focusWidget(), Control(201));  // in an edit a letter is only a letter
}

TEST_F(DialogBuilderTest, TabIntoARadioGroupLandsOnItsCheckedButton) {
    ShowActive();
    // 203 has no tab stop of its own, so Tab can reach it only because it is the checked button of
    // its group.
    Control<QRadioButton>(203)->click();
    Control(201)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control(203));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control(204));  // the next group
}

TEST_F(DialogBuilderTest, EditsRefuseTextThatCp1252CannotHoldAndFoldCase) {
    CountingBeeps beeps;
    auto* upper = Control<QLineEdit>(201);
    // Five characters are typed and one is refused with one beep; the letters around it still
    // arrive, and folding reaches the accented letter as well.
    Type(upper, QString::fromUtf8("ab\xC3\xA9\xC5\x82x"));  // "ł" has no byte
    EXPECT_EQ(upper->text(), QString::fromUtf8("AB\xC3\x89X"));
    EXPECT_EQ(beeps.Count(), 1);

    auto* note = Control<QPlainTextEdit>(206);
    Type(note, QString::fromUtf8("a\xE2\x82\xAC"));
    // Return is sent as a real key, since Type sends an unknown key that carries only text.
    QTest::keyClick(note, Qt::Key_Return);
    Type(note, QString::fromUtf8("\xC5\x82z"));
    // The widget holds bare line feeds, while GetControlText hands out CR LF pairs; SetControlText
    // makes the opposite change below. The euro sign is kept because code page 1252 has a byte for
    // it.
    EXPECT_EQ(GetControlText(note), QString::fromUtf8("a\xE2\x82\xAC\r\nz"));
    EXPECT_EQ(beeps.Count(), 2);

    SetControlText(note, "one\r\ntwo");
    EXPECT_EQ(note->toPlainText(), "one\ntwo");
}

TEST(DialogBuilderForm, FormInAScrollAreaScrollsWhenThePaneIsSmaller) {
    QScrollArea area;
    auto* form = new QWidget;
    BuildControls(SampleTemplate(), *form);
    // The scroll area takes ownership of the form, so nothing here deletes it. BuildControls has
    // already given the form its size, which the next line halves to force scrolling.
    area.setWidget(form);
    area.resize(form->width() / 2, form->height() / 2);
    area.show();
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(FindControl(*form, 206));
}

TEST(DialogBuilderAccessibility, RadioButtonsSayWhatTheyAreAndFieldsCarryTheirLabels) {
    using namespace ws;
    DialogTemplate t;
    t.cx = 120;
    t.cy = 60;
    t.items = {
        {"STATIC", CHILD | VISIBLE | ss::RIGHT, -1, "&Speed:", 4, 6, 30, 8},
        {"COMBOBOX", CHILD | VISIBLE | TABSTOP | cbs::DROPDOWNLIST, 301, "", 36, 4, 60, 40},
        {"STATIC", CHILD | VISIBLE | ss::RIGHT, -1, "Pass&word:", 4, 20, 30, 8},
        {"EDIT", CHILD | VISIBLE | BORDER | TABSTOP, 302, "", 36, 18, 60, 12},
        {"BUTTON", CHILD | VISIBLE | bs::AUTORADIOBUTTON | GROUP | TABSTOP, 303, "&Fast", 4, 36, 40, 10},
        {"BUTTON", CHILD | VISIBLE | bs::AUTORADIOBUTTON, 304, "S&low", 50, 36, 40, 10},
    };
    QWidget form;
    BuildControls(t, form);
    auto* combo = qobject_cast<QComboBox*>(FindControl(form, 301));
    // The first entry added to an empty combo box becomes the current one, which is why its
    // accessible name is "Fastest" below.
    combo->addItems({"Fastest", "Slowest"});
    auto nameOf = [&](int id) { return QAccessible::queryAccessibleInterface(FindControl(form, id))->text(QAccessible::Name); };
    EXPECT_EQ(nameOf(302), "Password:");
    // A combo box is named by its entry, as the desktop's screen reader expects, and labelled by its label.
    EXPECT_EQ(nameOf(301), "Fastest");
    const auto labels = QAccessible::queryAccessibleInterface(combo)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Speed:");

    for (int id : {303, 304}) {
        QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(FindControl(form, id));
        EXPECT_EQ(radio->role(), QAccessible::RadioButton) << id;
        EXPECT_TRUE(radio->state().checkable);
    }
    EXPECT_EQ(nameOf(304), "Slow");
    QAccessibleInterface* slow = QAccessible::queryAccessibleInterface(FindControl(form, 304));
    // Pressing through the accessibility interface takes the route an assistive tool would use,
    // without a mouse or a key event.
    slow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(slow->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(FindControl(form, 303))->state().checked);
}
