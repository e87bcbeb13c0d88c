// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Whether the program places its windows on the screen. On Wayland the compositor does, and no
// program learns where its windows are: a saved place is neither applied nor replaced there.
namespace platform {

bool CanPlaceWindows();

}  // namespace platform
