// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Whether Caps Lock, Num Lock and Scroll Lock are on, as the keyboard's indicators show them.
namespace platform {

struct KeyLockState {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// All off where the display cannot tell (a platform without X11).
KeyLockState CurrentKeyLockState();

}  // namespace platform
