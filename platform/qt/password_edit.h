// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Password fields whose text can be wiped after use. Such a field keeps its text in one buffer
// with room for any password typed, so that growing leaves no copies behind, and no undo history,
// which would keep every typed character; taking the text overwrites that buffer.
#include <string>

class QLineEdit;

namespace platform {

// Call once, on an empty field in password mode.
void KeepPasswordInOnePlace(QLineEdit& field);
// The field's text as Windows-1252 bytes (empty when it holds a character outside it). The field
// is left empty, its old text and history overwritten.
std::string TakePasswordText(QLineEdit& field);

}  // namespace platform
