// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The main window's position and size as kept in the profile ("Window Position").

struct WindowRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const WindowRect&) const = default;
};

// The rectangle to give the window: the saved one, each value defaulting to the current one's.
WindowRect RestoreWindowPosition(const WindowRect& current);
// Records the rectangle unless the window is minimized or maximized. Without placeKnown (where
// the system places windows and tells no position) only the size, keeping the place saved before.
void SaveWindowPosition(const WindowRect& rect, bool minimized, bool maximized, bool placeKnown = true);
