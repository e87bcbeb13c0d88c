// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/window_position.h"

#include "platform/core/profile.h"
#include "tarvik/model/app_profile.h"

namespace {
// Keeps a window's rectangle in the profile as four integers: left, top, width and height. Saving
// and restoring share this section and the same key names, so a key renamed on one side alone
// would no longer be found.
constexpr const char* kSection = "Window Position";
}

WindowRect RestoreWindowPosition(const WindowRect& current) {
    const std::string ini = TarvikProfilePath();
    int left = platform::GetProfileInt(ini, kSection, "Left", current.left);
    int top = platform::GetProfileInt(ini, kSection, "Top", current.top);
    int width = platform::GetProfileInt(ini, kSection, "Width", current.right - current.left);
    int height = platform::GetProfileInt(ini, kSection, "Height", current.bottom - current.top);
    // The right and bottom edges are rebuilt from the stored size: Left 100 and Width 640 give
    // right 740.
    return {left, top, left + width, top + height};
}

void SaveWindowPosition(const WindowRect& rect, bool minimized, bool maximized, bool placeKnown) {
    // Returning before any write keeps the last normal rectangle.
    if (minimized || maximized) return;
    const std::string ini = TarvikProfilePath();
    if (placeKnown) {
        platform::WriteProfileInt(ini, kSection, "Left", rect.left);
        platform::WriteProfileInt(ini, kSection, "Top", rect.top);
    }
    platform::WriteProfileInt(ini, kSection, "Width", rect.right - rect.left);
    platform::WriteProfileInt(ini, kSection, "Height", rect.bottom - rect.top);
}
