// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A template dialog to assistive tools holds only the controls it shows: a hidden one (the about
// box's revision label until it is revealed) is not there for them, and showing or hiding one
// tells them the dialog's children changed.
class QDialog;

namespace platform {

// Called for every dialog built from a template.
void MakeShownControlsAccessible(QDialog& dialog);

}  // namespace platform
