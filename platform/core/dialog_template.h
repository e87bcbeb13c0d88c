// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A dialog or form laid out in dialog units, as data; platform/qt builds widgets from it.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Window style bits that the templates use.
namespace ws {
constexpr uint32_t CHILD = 0x40000000, VISIBLE = 0x10000000, DISABLED = 0x08000000, BORDER = 0x00800000,
                   VSCROLL = 0x00200000, HSCROLL = 0x00100000, GROUP = 0x00020000, TABSTOP = 0x00010000,
                   POPUP = 0x80000000, CAPTION = 0x00C00000, SYSMENU = 0x00080000;
}
namespace ds {
constexpr uint32_t SETFONT = 0x40, MODALFRAME = 0x80;
}
// The control type is in the style's low bits: four for buttons, five for statics.
namespace bs {
constexpr uint32_t TYPEMASK = 0xF, PUSHBUTTON = 0, DEFPUSHBUTTON = 1, CHECKBOX = 2, AUTOCHECKBOX = 3,
                   RADIOBUTTON = 4, THREESTATE = 5, AUTO3STATE = 6, GROUPBOX = 7, USERBUTTON = 8,
                   AUTORADIOBUTTON = 9, OWNERDRAW = 0xB, LEFTTEXT = 0x20;
}
namespace es {
constexpr uint32_t LEFT = 0, CENTER = 1, RIGHT = 2, MULTILINE = 4, UPPERCASE = 8, LOWERCASE = 0x10, PASSWORD = 0x20,
                   AUTOVSCROLL = 0x40, AUTOHSCROLL = 0x80, READONLY = 0x800, WANTRETURN = 0x1000;
}
namespace ss {
constexpr uint32_t TYPEMASK = 0x1F, LEFT = 0, CENTER = 1, RIGHT = 2, ICON = 3, BLACKRECT = 4, GRAYRECT = 5,
                   WHITERECT = 6, BLACKFRAME = 7, GRAYFRAME = 8, WHITEFRAME = 9, SIMPLE = 11, LEFTNOWORDWRAP = 12,
                   NOPREFIX = 0x80;
}
namespace lbs {
constexpr uint32_t NOTIFY = 0x1, SORT = 0x2;
}
namespace cbs {
constexpr uint32_t TYPEMASK = 0x3, SIMPLE = 1, DROPDOWN = 2, DROPDOWNLIST = 3, AUTOHSCROLL = 0x40;
}

// One control: its window class ("BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX"), style bits,
// id, text (for an SS_ICON static, the icon's name), and its rectangle in dialog units.
struct DialogItem {
    std::string className;
    uint32_t style = 0;
    int id = -1;
    std::string text;  // Windows-1252 bytes; "&" marks the mnemonic
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;  // Windows-1252 bytes
    uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string fontFace = "MS Sans Serif";
    int fontPointSize = 8;
    std::vector<DialogItem> items;  // in tab order

    const DialogItem* Find(int itemId) const {
        for (const auto& item : items)
            if (item.id == itemId) return &item;
        return nullptr;
    }
};

}  // namespace platform
