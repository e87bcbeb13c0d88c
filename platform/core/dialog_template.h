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
namespace bs {
constexpr uint32_t PUSHBUTTON = 0, DEFPUSHBUTTON = 1, CHECKBOX = 2, AUTOCHECKBOX = 3, RADIOBUTTON = 4,
                   AUTORADIOBUTTON = 9, GROUPBOX = 7, OWNERDRAW = 0xB, LEFTTEXT = 0x20;
}
namespace es {
constexpr uint32_t LEFT = 0, CENTER = 1, RIGHT = 2, MULTILINE = 4, UPPERCASE = 8, AUTOVSCROLL = 0x40,
                   AUTOHSCROLL = 0x80, READONLY = 0x800, WANTRETURN = 0x1000;
}
namespace ss {
constexpr uint32_t LEFT = 0, CENTER = 1, RIGHT = 2, ICON = 3, BLACKRECT = 4, BLACKFRAME = 7, NOPREFIX = 0x80;
}

// One control: its window class ("BUTTON", "EDIT", "STATIC", "LISTBOX", ...), style bits, id,
// text, and its rectangle in dialog units.
struct DialogItem {
    std::string className;
    uint32_t style = 0;
    int id = -1;
    std::string text;  // Windows-1252 bytes; "&" marks the mnemonic; an SS_ICON static names its icon's number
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
