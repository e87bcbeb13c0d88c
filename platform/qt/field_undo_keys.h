// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The text fields of a form keep the undo keys for their own undo while they have the focus,
// although a window-wide action holds the same keys for undoing whole commands.
#include <QWidget>
#include <string>
#include <vector>

namespace platform {

// keys as menus write them: "Ctrl+Z", "Alt+Backspace".
void KeepUndoKeysInFields(QWidget& form, const std::vector<std::string>& keys);

}  // namespace platform
