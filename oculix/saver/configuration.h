// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The configuration dialog's run: dialog 2003, owned by the active window when asked.

namespace oculix {

int RunConfiguration(int argc, char** argv, bool ownedByActiveWindow);

}  // namespace oculix
