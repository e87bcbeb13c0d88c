// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The configuration dialog (2003) and its about box, as dialog procedures.
#include "oculix/saver/saver_dialog.h"

namespace oculix {

// Registers no window class; nonzero lets the library show the dialog.
int RegisterDialogClasses();
LRESULT SCREENSAVERCONFIGUREDIALOG(HDLG dialog, unsigned message, WPARAM wParam, LPARAM lParam);
LRESULT AboutBoxProc(HDLG dialog, unsigned message, WPARAM wParam, LPARAM lParam);

}  // namespace oculix
