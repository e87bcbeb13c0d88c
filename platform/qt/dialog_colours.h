// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The colours of every dialog and message box. A background and a text colour alone would leave
// the other roles (fields, buttons, selection, greyed text) to the desktop's theme, which may be
// dark; the palette derives all of them from the two, so dialogs read the same under any theme.
#include <QColor>
#include <QPalette>

namespace platform {

QPalette DialogPalette(const QColor& background, const QColor& text);
// Gives every dialog and message box shown from now on that palette; other windows keep the theme's.
void SetDialogBkColor(const QColor& background, const QColor& text);

}  // namespace platform
