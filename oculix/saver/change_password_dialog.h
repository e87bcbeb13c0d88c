// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The library's password dialogs: changing the password (2000) and, for a protected saver, asking
// for it (2001), telling that it was wrong (2002) or that there is none to ask for (2004).
#include "oculix/saver/password_prompts.h"
#include "oculix/saver/saver_dialog.h"

namespace oculix {

LRESULT DLGCHANGEPASSWORD(HDLG dialog, unsigned message, WPARAM wParam, LPARAM lParam);

}  // namespace oculix
