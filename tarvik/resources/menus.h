// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The main window's two menu bars as data: menu 1 while no list window is active, menu 2 while one is.
#include <string>
#include <vector>

namespace tarvik {

struct MenuItem {
    std::string text;  // with "&" and "\t"; empty for a separator
    unsigned command = 0;
    bool separator = false;
    bool greyed = false;
};

struct MenuPopup {
    std::string title;
    std::vector<MenuItem> items;
    bool rightJustified = false;  // Help sits at the right end of the bar
};

using Menu = std::vector<MenuPopup>;

// resourceId 1 (IDR_MAINFRAME) or 2 (IDR_TARVIKTYPE); throws std::invalid_argument for another.
const Menu& GetMenu(int resourceId);

}  // namespace tarvik
