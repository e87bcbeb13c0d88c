// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/configure_dialog.h"

#include "oculix/engine/saver_settings.h"
#include "oculix/saver/change_password_dialog.h"
#include "oculix/saver/library_strings.h"
#include "platform/core/string_table.h"

namespace oculix {
namespace {

// Drives the configuration dialog and its about box, moving values between SAVER_SETTINGS and the
// controls. Opening the dialog loads the texts and settings and fills the controls; OK copies the
// controls back and writes the settings, while cancel closes without writing. These variables
// carry state from one message to the next and are set in WM_INITDIALOG, so each dialog should be
// open only once at a time.
QWidget* SetPasswordButton = nullptr;
QWidget* OkButton = nullptr;
bool VersionLabelShown = false;

void ShowSettings(HDLG dialog) {
    for (const SaverSetting& setting : SAVER_SETTINGS) {
        if (setting.IsList()) {
            for (int i = 0; i < setting.choiceCount; ++i)
                AddComboString(dialog, setting.controlId, platform::LoadString(setting.firstChoiceId + i));
            // List settings count from 1 and list positions from 0: a value of 3 selects position
            // 2. The entries must be added first.
            SetComboSelection(dialog, setting.controlId, *setting.value - 1);
        } else {
            CheckDlgButton(dialog, setting.controlId, *setting.value != 0);
        }
    }
}

void TakeSettings(HDLG dialog) {
    for (const SaverSetting& setting : SAVER_SETTINGS) {
        if (setting.IsList()) {
            // A negative position means that nothing is selected, and the setting's replacement is
            // stored. Otherwise position 2 is stored as 3.
            const int chosen = GetComboSelection(dialog, setting.controlId);
            *setting.value = chosen < 0 ? setting.replacement : static_cast<int16_t>(chosen + 1);
        } else {
            *setting.value = IsDlgButtonChecked(dialog, setting.controlId) ? 1 : 0;
        }
    }
}

}  // namespace

int RegisterDialogClasses() { return 1; }

LRESULT SCREENSAVERCONFIGUREDIALOG(HDLG dialog, unsigned message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // The order matters: ShowSettings needs the registered texts for its lists and the loaded
        // values for its selections.
        LoadSaverStrings();
        LoadSaverSettings();
        ShowSettings(dialog);
        SetPasswordButton = GetDlgItem(dialog, IDC_SETPASSWORD);
        EnableWindow(SetPasswordButton, PWProtected != 0);
        OkButton = GetDlgItem(dialog, IDOK);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    switch (static_cast<int>(wParam)) {
    case IDOK:
        TakeSettings(dialog);
        WriteSaverSettings();
        EndDialog(dialog, 1);
        return 1;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return 1;
    case IDC_ABOUT:
        DialogBox(DLG_ABOUTBOX, dialog, AboutBoxProc);
        break;
    case IDC_PWPROTECTED:
        // A stored value other than 0 or 1 turns off like 1, so the box can always be unticked.
        PWProtected = PWProtected ? 0 : 1;
        // Sets the box from the variable, so the two agree whatever the click did to the box.
        CheckDlgButton(dialog, IDC_PWPROTECTED, PWProtected);
        EnableWindow(SetPasswordButton, PWProtected != 0);
        break;
    case IDC_SETPASSWORD:
        DialogBox(DLG_CHANGEPASSWORD, dialog, DLGCHANGEPASSWORD);
        // Moves on to OK whether the password was changed or the dialog was cancelled.
        NextDlgCtl(dialog, OkButton);
        break;
    }
    return 0;
}

LRESULT AboutBoxProc(HDLG dialog, unsigned message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // The flag outlives the box, so it is reset on each opening; the first click then shows
        // the label.
        VersionLabelShown = false;
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    switch (static_cast<int>(wParam)) {
    case IDOK:
    case IDCANCEL:
        EndDialog(dialog, static_cast<int>(wParam));
        return 1;
    case IDC_ABOUT_ICON:
    case IDC_ABOUT_SPOT:
        VersionLabelShown = !VersionLabelShown;
        ShowWindow(GetDlgItem(dialog, IDC_ABOUT_VERSION), VersionLabelShown);
        break;
    }
    return 0;
}

}  // namespace oculix
