// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The saver's string table.

namespace oculix {

// Registers every text of the saver with the string table; safe to call more than once.
void RegisterSaverStrings();

}  // namespace oculix
