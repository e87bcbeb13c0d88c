// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A short note for the status bar, about something that was just done ("Undone: Add Item"):
// toolkit-free code says it here, the window shows it. With no receiver installed, nothing is shown.
#include <functional>
#include <string>

namespace platform {

using StatusNoteReceiver = std::function<void(const std::string& text)>;

// The receiver replaces the one before; an empty one shows nothing again.
void SetStatusNoteReceiver(StatusNoteReceiver receiver);
// The text is Windows-1252, as every text of the string table.
void ShowStatusNote(const std::string& text);

}  // namespace platform
