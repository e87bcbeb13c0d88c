// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/change_password_dialog.h"

#include "oculix/saver/library_strings.h"
#include "oculix/saver/password_store.h"
#include "oculix/engine/saver_settings.h"
#include "platform/core/cp1252.h"
#include "platform/core/message_box.h"
#include "platform/core/string_table.h"

namespace oculix {
namespace {

// Dialog procedures for asking the saver password, for two notices and for changing the password.
// Each returns 1 for a message it handled and 0 otherwise, and stays open until it calls
// EndDialog. A procedure can return only a number, so the typed password travels through this
// variable: EnterPasswordProc fills it on OK, and Ask takes it once DialogBox has returned.
std::string g_enteredPassword;  // from dialog 2001 to its caller, wiped there

// A path may hold characters that Windows-1252 lacks, so the result is fit for messages only, not
// for opening the file.
std::string SettingsPathForDisplay() { return platform::Utf8ToCp1252ForDisplay(ControlIniPath()); }

LRESULT EnterPasswordProc(HDLG dialog, unsigned message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemTitle(dialog, SaverTitle);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    if (wParam == IDOK) {
        g_enteredPassword = TakeDlgItemText(dialog, IDC_PASSWORD);
        EndDialog(dialog, IDOK);
        return 1;
    }
    if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return 1;
    }
    return 0;
}

// A notice with only OK: a wrong password, or none to check against.
LRESULT NoticeProc(HDLG dialog, unsigned message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemTitle(dialog, SaverTitle);
        return 1;
    }
    // Esc and the close box arrive as IDCANCEL, so they too must end the notice.
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(dialog, IDOK);
        return 1;
    }
    return 0;
}

class TemplatePasswordPrompts : public PasswordPrompts {
public:
    bool Ask(QWidget* owner, std::string& password) override {
        const bool given = DialogBox(DLG_ENTERPASSWORD, owner, EnterPasswordProc) == IDOK;
        // The swap leaves no second copy of the password; the global gets the caller's old text,
        // which is wiped next. After a cancel the caller receives an empty string.
        password.swap(g_enteredPassword);
        WipePassword(g_enteredPassword);
        return given;
    }
    void ShowWrong(QWidget* owner) override { DialogBox(DLG_INVALIDPASSWORD, owner, NoticeProc); }
    void ShowNoPassword(QWidget* owner) override { DialogBox(DLG_NOPASSWORD, owner, NoticeProc); }
};

}  // namespace

PasswordPrompts& DialogPasswordPrompts() {
    // Built at the first call and kept until exit, so the returned reference stays valid.
    static TemplatePasswordPrompts prompts;
    return prompts;
}

LRESULT DLGCHANGEPASSWORD(HDLG dialog, unsigned message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemTitle(dialog, LibraryStrings.changeCaption);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    if (wParam == IDOK) {
        std::string oldPassword = TakeDlgItemText(dialog, IDC_OLDPASSWORD);
        std::string newPassword = TakeDlgItemText(dialog, IDC_NEWPASSWORD);
        std::string retyped = TakeDlgItemText(dialog, IDC_RETYPEPASSWORD);
        // Wipes all three strings on every path, so they are empty from here on.
        const unsigned refusal = ChangePassword(oldPassword, newPassword, retyped);
        if (refusal == 0) {
            EndDialog(dialog, IDOK);
        } else {
            // 1004 and 1006 were loaded beforehand; the storage failures, 1010 and 1011, need the
            // settings path filled in.
            const std::string& text = refusal == 1004   ? LibraryStrings.mismatchMessage
                                      : refusal == 1006 ? LibraryStrings.wrongOldMessage
                                                        : platform::FormatString(refusal, SettingsPathForDisplay());
            platform::ShowMessageText(text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation, refusal);
            NextDlgCtl(dialog, GetDlgItem(dialog, refusal == 1004 ? IDC_NEWPASSWORD : IDC_OLDPASSWORD));
        }
        return 1;
    }
    if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return 1;
    }
    return 0;
}

}  // namespace oculix
