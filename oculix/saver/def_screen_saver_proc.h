// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The library's default handling of saver-window messages: it hides the cursor, ends the saver on
// a key, a button, the wheel or a mouse move that moves the pointer (after the password when the saver is
// protected) and ends the message loop when the window is destroyed.
#include "oculix/saver/saver_window_api.h"

namespace oculix {

LRESULT DefScreenSaverProc(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);

// Forgets the wait after a wrong password, for a new saver run.
void ResetScreenSaverInput();

}  // namespace oculix
