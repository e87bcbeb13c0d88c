// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/configure_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "oculix/saver/change_password_dialog.h"
#include "oculix/saver/password_store.h"
#include "platform/core/message_box.h"
#include "platform/core/profile.h"
#include "platform/qt/control_access.h"
#include "tests/oculix/saver/saver_test_support.h"

using namespace oculix;

namespace {

// Drives the settings dialog and the two dialogs it opens, for a new password and for the about
// box, with synthesised mouse clicks, and checks what ends up in the ini file. A test typically
// writes the ini text, builds a SaverDialog, calls Initialize to load the stored values into the
// controls, clicks, and reads the file back. Nested dialogs go to the callback given to
// SetDialogRunner, which plays the user and returns the dialog's result. Message boxes are caught
// by ScriptedMessageBoxes, whose recorded ids tell which refusal was shown.
class ConfigureDialogTest : public test::ControlIniTest {
protected:
    // The runners capture locals of the test body by reference, and those are gone by now, so the
    // runner is cleared before the base class tears down.
    void TearDown() override {
        SetDialogRunner({});
        ControlIniTest::TearDown();
    }
    static QString ComboText(SaverDialog& dialog, int id) {
        return static_cast<QComboBox*>(dialog.Item(id))->currentText();
    }
    static void Click(SaverDialog& dialog, int id) {
        QTest::mouseClick(dialog.Item(id), Qt::LeftButton, {}, dialog.Item(id)->rect().center());
    }
};

TEST_F(ConfigureDialogTest, NoSectionShowsDefaultsAndOkWritesThem) {
    SaverDialog dialog(DLG_SCRNSAVECONFIGURE, SCREENSAVERCONFIGUREDIALOG, nullptr);
    dialog.Initialize();
    // The combo boxes store a position counted from 1, not the text shown: the entry reading "5"
    // is written below as NumOculix=3, and "Fastest" as Speed=5.
    EXPECT_EQ(ComboText(dialog, IDC_SPEED), "Fastest");
    EXPECT_EQ(ComboText(dialog, IDC_NUMEYES), "5");
    EXPECT_EQ(static_cast<QComboBox*>(dialog.Item(IDC_NUMEYES))->count(), 9);
    EXPECT_EQ(IsDlgButtonChecked(&dialog, IDC_BLINKING), 0);
    EXPECT_EQ(IsDlgButtonChecked(&dialog, IDC_PWPROTECTED), 0);
    EXPECT_FALSE(dialog.Item(IDC_SETPASSWORD)->isEnabled());
    EXPECT_TRUE(dialog.Item(IDC_HELP_CONFIG)->isHidden());
    EXPECT_EQ(dialog.focusWidget(), dialog.Item(IDC_SPEED));

    Click(dialog, IDOK);
    EXPECT_EQ(dialog.result(), 1);
    // A search rather than a comparison, so other text may surround the section. With no section
    // to start from, the keys appear in the order in which they are written.
    EXPECT_NE(ReadIni().find("[ScreenSaver.OCULIX]\nPWProtected=0\nBlinking=0\nSpeed=5\nNumOculix=3\n"),
              std::string::npos)
        << ReadIni();
}

TEST_F(ConfigureDialogTest, OutOfRangeValuesShowClampedAndChoicesAreWritten) {
    WriteIni("[ScreenSaver.OCULIX]\nBlinking=7\nSpeed=9\nNumOculix=0\n");
    SaverDialog dialog(DLG_SCRNSAVECONFIGURE, SCREENSAVERCONFIGUREDIALOG, nullptr);
    dialog.Initialize();
    // Any nonzero number counts as checked, so the stored 7 reads back as 1, and the single click
    // below turns it into 0.
    EXPECT_EQ(IsDlgButtonChecked(&dialog, IDC_BLINKING), 1);
    EXPECT_EQ(ComboText(dialog, IDC_SPEED), "Fastest");
    // The stored 0 is below the first position. It shows the same entry as a missing key does, not
    // the lowest one.
    EXPECT_EQ(ComboText(dialog, IDC_NUMEYES), "5");

    // Positions here count from 0 and the file counts from 1, so 0 becomes Speed=1 and 8 becomes
    // NumOculix=9.
    SetComboSelection(&dialog, IDC_SPEED, 0);
    SetComboSelection(&dialog, IDC_NUMEYES, 8);
    Click(dialog, IDC_BLINKING);
    Click(dialog, IDOK);
    // Keys already in the file keep their lines; the missing one is added.
    EXPECT_EQ(ReadIni(), "[ScreenSaver.OCULIX]\nBlinking=0\nSpeed=1\nNumOculix=9\nPWProtected=0\n");
}

TEST_F(ConfigureDialogTest, ProtectionToggleEnablesSetPasswordAndCancelWritesNothing) {
    WriteIni("[ScreenSaver.OCULIX]\nSpeed=2\n");
    const std::string before = ReadIni();
    SaverDialog dialog(DLG_SCRNSAVECONFIGURE, SCREENSAVERCONFIGUREDIALOG, nullptr);
    dialog.Initialize();
    Click(dialog, IDC_PWPROTECTED);
    EXPECT_EQ(IsDlgButtonChecked(&dialog, IDC_PWPROTECTED), 1);
    EXPECT_TRUE(dialog.Item(IDC_SETPASSWORD)->isEnabled());
    Click(dialog, IDC_PWPROTECTED);
    EXPECT_FALSE(dialog.Item(IDC_SETPASSWORD)->isEnabled());
    // The third click leaves the box checked while the file has no PWProtected key, so there is a
    // pending change that cancelling must drop.
    Click(dialog, IDC_PWPROTECTED);
    dialog.reject();  // Esc
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(ReadIni(), before);
}

TEST_F(ConfigureDialogTest, StoredProtectionOtherThanOneCanBeTurnedOff) {
    WriteIni("[ScreenSaver.OCULIX]\nPWProtected=5\n");
    SaverDialog dialog(DLG_SCRNSAVECONFIGURE, SCREENSAVERCONFIGUREDIALOG, nullptr);
    dialog.Initialize();
    // The box has to hold 1 and not the raw 5, so that one click takes it to 0 and OK writes that.
    EXPECT_EQ(IsDlgButtonChecked(&dialog, IDC_PWPROTECTED), 1);
    Click(dialog, IDC_PWPROTECTED);
    EXPECT_EQ(IsDlgButtonChecked(&dialog, IDC_PWPROTECTED), 0);
    Click(dialog, IDOK);
    EXPECT_NE(ReadIni().find("PWProtected=0\n"), std::string::npos);
}

TEST_F(ConfigureDialogTest, SetPasswordStoresItAndLeavesTheFocusOnOk) {
    WriteIni("[ScreenSaver.OCULIX]\nPWProtected=1\n");
    platform::ScriptedMessageBoxes boxes;
    std::vector<std::string> captions;
    // Called in place of a modal loop while the click on the set-password button is still being
    // handled, so everything the user would do in the inner dialog must happen before it returns.
    SetDialogRunner([&](SaverDialog& change) {
        captions.push_back(change.windowTitle().toStdString());
        auto type = [&](int id, const char* text) { static_cast<QLineEdit*>(change.Item(id))->setText(text); };
        type(IDC_NEWPASSWORD, "one"), type(IDC_RETYPEPASSWORD, "two");
        Click(change, IDOK);  // refused: they differ
        // The refusal leaves the dialog open, so the same object is used again. Both fields are
        // refilled, which makes the second try independent of what the refusal cleared.
        type(IDC_NEWPASSWORD, "one"), type(IDC_RETYPEPASSWORD, "one");
        Click(change, IDOK);
        return change.result();
    });
    SaverDialog dialog(DLG_SCRNSAVECONFIGURE, SCREENSAVERCONFIGUREDIALOG, nullptr);
    dialog.Initialize();
    Click(dialog, IDC_SETPASSWORD);
    EXPECT_EQ(captions, std::vector<std::string>{"Change Password"});
    // Exactly one box: 1004 for the mismatch, and none for the successful second try.
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{1004});
    EXPECT_EQ(dialog.focusWidget(), dialog.Item(IDOK));
    std::string password = "one";
    EXPECT_TRUE(VerifyPassword(password));
    EXPECT_EQ(ReadIni().find("one"), std::string::npos);
}

TEST_F(ConfigureDialogTest, ChangeRefusesAWrongOldPassword) {
    std::string first = "first";
    // StorePassword empties the string it is given, which is why the check at the end needs a
    // fresh copy in another variable.
    ASSERT_TRUE(StorePassword(first));
    platform::ScriptedMessageBoxes boxes;
    SaverDialog change(DLG_CHANGEPASSWORD, DLGCHANGEPASSWORD, nullptr);
    change.Initialize();
    // Two letters are swapped, while the new password and its retyping agree, so the old password
    // is the only possible reason for the refusal.
    static_cast<QLineEdit*>(change.Item(IDC_OLDPASSWORD))->setText("frist");
    static_cast<QLineEdit*>(change.Item(IDC_NEWPASSWORD))->setText("second");
    static_cast<QLineEdit*>(change.Item(IDC_RETYPEPASSWORD))->setText("second");
    Click(change, IDOK);
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{1006});
    EXPECT_EQ(change.focusWidget(), change.Item(IDC_OLDPASSWORD));
    // The rejected attempt also clears the new password, so it has to be typed again along with
    // the old one.
    EXPECT_TRUE(static_cast<QLineEdit*>(change.Item(IDC_NEWPASSWORD))->text().isEmpty());
    std::string still = "first";
    EXPECT_TRUE(VerifyPassword(still));
}

TEST_F(ConfigureDialogTest, AboutBoxVersionLabelStartsHiddenAndFlipsOnTheIconSpot) {
    std::vector<bool> shown;
    SetDialogRunner([&](SaverDialog& about) {
        QWidget* label = about.Item(IDC_ABOUT_VERSION);
        shown.push_back(!label->isHidden());
        Click(about, IDC_ABOUT_SPOT);
        shown.push_back(!label->isHidden());
        Click(about, IDC_ABOUT_SPOT);
        shown.push_back(!label->isHidden());
        // This click leaves the label visible when the box closes. The second opening can then
        // start hidden only if the state is set afresh each time. Each opening records three
        // values, giving false, true, false twice.
        Click(about, IDC_ABOUT_SPOT);
        Click(about, IDOK);
        return about.result();
    });
    SaverDialog dialog(DLG_SCRNSAVECONFIGURE, SCREENSAVERCONFIGUREDIALOG, nullptr);
    dialog.Initialize();
    Click(dialog, IDC_ABOUT);
    Click(dialog, IDC_ABOUT);  // opened again: hidden again
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false, true, false}));
}

// A settings file that is too large to be written says so, and which file it is; it stays as it was.
TEST_F(ConfigureDialogTest, ChangeTellsWhyAPasswordCannotGoIntoATooLargeSettingsFile) {
    // The filler alone is as long as the read limit, so the lines around it push the file past it.
    WriteIni("[ScreenSaver.OCULIX]\nSpeed=2\n; " + std::string(platform::PROFILE_READ_LIMIT, 'x') + "\n");
    const std::string before = ReadIni();
    platform::ScriptedMessageBoxes boxes;
    SaverDialog change(DLG_CHANGEPASSWORD, DLGCHANGEPASSWORD, nullptr);
    change.Initialize();
    static_cast<QLineEdit*>(change.Item(IDC_NEWPASSWORD))->setText("second");
    static_cast<QLineEdit*>(change.Item(IDC_RETYPEPASSWORD))->setText("second");
    Click(change, IDOK);
    // An assertion that stops the test, because the next check indexes the first recorded request.
    ASSERT_EQ(boxes.Ids(), std::vector<unsigned>{IDS_SETTINGS_TOO_LARGE});
    EXPECT_NE(boxes.Requests()[0].text.find(ControlIniPath() + " is larger than 1 MiB"), std::string::npos)
        << boxes.Requests()[0].text;
    EXPECT_EQ(ReadIni(), before);
}

}  // namespace
