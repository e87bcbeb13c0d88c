// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The saver's dialog templates: configuration (2003), its about box, and the password dialogs.
#include "platform/core/dialog_template.h"

namespace oculix {

enum SaverDialogId {
    DLG_CHANGEPASSWORD = 2000,
    DLG_ENTERPASSWORD = 2001,
    DLG_INVALIDPASSWORD = 2002,
    DLG_SCRNSAVECONFIGURE = 2003,
    DLG_NOPASSWORD = 2004,  // protection is on but no usable password is stored
    DLG_ABOUTBOX = 2100,  // "AboutBox": named, not numbered, in the resources
};

// Controls by id, as the dialog procedures address them.
enum SaverControlId {
    IDC_SPEED = 101, IDC_NUMEYES = 106, IDC_PWPROTECTED = 108, IDC_SETPASSWORD = 109, IDC_HELP_CONFIG = 110,
    IDC_ABOUT = 103, IDC_BLINKING = 1001,
    IDC_ABOUT_ICON = 100, IDC_ABOUT_SPOT = 101, IDC_ABOUT_VERSION = 102,
    IDC_OLDPASSWORD = 104, IDC_NEWPASSWORD = 105, IDC_RETYPEPASSWORD = 106, IDC_HELP_PASSWORD = 109,
    IDC_PASSWORD = 107, IDC_PASSWORD_ICON = 108,
};

const platform::DialogTemplate& SaverDialogTemplate(SaverDialogId id);

}  // namespace oculix
