// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/resources/saver_dialogs.h"

#include <stdexcept>

namespace oculix {
namespace {

using platform::DialogItem;
using platform::DialogTemplate;
namespace ws = platform::ws;
namespace bs = platform::bs;
namespace ss = platform::ss;
namespace es = platform::es;
namespace cbs = platform::cbs;
namespace ds = platform::ds;

// Every item builder below starts from these bits, so a control is visible unless its template
// clears that bit afterwards.
constexpr uint32_t CONTROL = ws::CHILD | ws::VISIBLE;
constexpr uint32_t DIALOG = ws::POPUP | ds::MODALFRAME | ws::CAPTION | ws::SYSMENU;

// Every kind of button made here gets a tab stop, which CheckBox relies on.
DialogItem Button(int id, const char* text, int x, int y, int cx, int cy, uint32_t kind = bs::PUSHBUTTON) {
    return {"BUTTON", CONTROL | ws::TABSTOP | kind, id, text, x, y, cx, cy};
}
DialogItem Label(int id, const char* text, int x, int y, int cx, int cy, uint32_t align = ss::LEFT) {
    return {"STATIC", CONTROL | align, id, text, x, y, cx, cy};
}
// A group box is a frame drawn by the BUTTON class. It takes no tab stop, and its id of -1 is
// shared with plain labels, so it cannot be told apart by id.
DialogItem Group(const char* text, int x, int y, int cx, int cy) {
    return {"BUTTON", CONTROL | bs::GROUPBOX, -1, text, x, y, cx, cy};
}
// As in Windows dialog templates, cy covers the opened list as well as the closed box. The
// template supplies no choices.
DialogItem DropDown(int id, int x, int y, int cx, int cy) {
    return {"COMBOBOX", CONTROL | cbs::DROPDOWNLIST | ws::VSCROLL | ws::TABSTOP, id, "", x, y, cx, cy};
}
DialogItem CheckBox(int id, const char* text, int x, int y, int cx, int cy) {
    return Button(id, text, x, y, cx, cy, bs::AUTOCHECKBOX);
}
// As in Windows edit controls, es::AUTOHSCROLL lets the text run past the width of the box;
// without it typing would stop at the edge.
DialogItem PasswordEdit(int id, int x, int y, int cx, int cy) {
    return {"EDIT", CONTROL | ws::BORDER | ws::TABSTOP | es::PASSWORD | es::AUTOHSCROLL, id, "", x, y, cx, cy};
}
// For an ss::ICON control the text slot carries the name of the icon resource, not a caption.
DialogItem Icon(int id, const char* resource, int x, int y) {
    return {"STATIC", CONTROL | ss::ICON, id, resource, x, y, 18, 20};
}

DialogTemplate Configure() {
    DialogTemplate t{DLG_SCRNSAVECONFIGURE, "Oculix Screen Saver", DIALOG, 34, 32, 228, 117, "Helv", 8, {}};
    DialogItem help = Button(IDC_HELP_CONFIG, "&Help", 175, 68, 49, 16);
    // Button always sets ws::VISIBLE, so hiding has to be done afterwards. The item stays in the
    // template under its own id.
    help.style &= ~ws::VISIBLE;
    // In Windows dialogs list order is tab order, and a label's & key passes the focus to the item
    // after it, so each label must stand directly before its drop-down list. The blinking check
    // box comes last in that order, although its y of 25 places it above both lists.
    t.items = {
        Group("Options", 5, 9, 163, 71),
        Label(-1, "&Speed:", 45, 49, 50, 8, ss::RIGHT),
        DropDown(IDC_SPEED, 97, 47, 65, 54),
        Label(-1, "&Number of Eyes:", 9, 66, 86, 10, ss::RIGHT),
        DropDown(IDC_NUMEYES, 97, 64, 65, 54),
        Group("Password Options", 5, 81, 163, 30),
        CheckBox(IDC_PWPROTECTED, "&Password Protected", 9, 94, 78, 10),
        Button(IDC_SETPASSWORD, "&Set Password...", 97, 90, 66, 16),
        Button(1, "OK", 175, 11, 49, 16, bs::DEFPUSHBUTTON),
        Button(2, "Cancel", 175, 30, 49, 16),
        Button(IDC_ABOUT, "&About", 175, 49, 49, 16),
        help,
        CheckBox(IDC_BLINKING, "Make Oculix Blink", 87, 25, 76, 12),
    };
    return t;
}

// Without ws::CAPTION and ws::SYSMENU there is no title bar or close box, and OK is the one
// ordinary push button. The bs::OWNERDRAW button shares the corner (5, 5) with the icon, and its
// painting is left to the dialog's code.
DialogTemplate AboutBox() {
    DialogTemplate t{DLG_ABOUTBOX, "", ws::POPUP | ds::MODALFRAME, 21, 20, 110, 106, "System", 8, {}};
    DialogItem version = Label(IDC_ABOUT_VERSION, "v. 1.0 rev. 2", 46, 10, 49, 8);
    version.style &= ~ws::VISIBLE;
    t.items = {
        Button(1, "OK", 39, 87, 32, 14, bs::DEFPUSHBUTTON),
        Button(IDC_ABOUT_SPOT, "&v", 5, 5, 16, 16, bs::OWNERDRAW),
        version,
        Label(-1, "Oculix Screen Saver\nv.1.0\n\nWinged eyes that fly over\nyour screen and blink.", 3, 30, 104, 52,
              ss::CENTER),
        Icon(IDC_ABOUT_ICON, "100", 5, 5),
    };
    return t;
}

// Each label directly precedes its field for the same reason as in Configure. Ids 1 and 2 are the
// ones Windows dialogs use for OK and Cancel, which Enter and Escape also send.
DialogTemplate ChangePassword() {
    DialogTemplate t{DLG_CHANGEPASSWORD, "Change Password", DIALOG, 40, 40, 174, 79, "MS Sans Serif", 8, {}};
    t.items = {
        Label(100, "&Old Password:", 6, 9, 80, 8),
        PasswordEdit(IDC_OLDPASSWORD, 88, 7, 80, 12),
        Label(101, "&New Password:", 6, 27, 80, 8),
        PasswordEdit(IDC_NEWPASSWORD, 88, 25, 80, 12),
        Label(102, "&Retype New Password:", 6, 45, 80, 8),
        PasswordEdit(IDC_RETYPEPASSWORD, 88, 43, 80, 12),
        Button(1, "OK", 6, 60, 50, 14, bs::DEFPUSHBUTTON),
        Button(IDC_HELP_PASSWORD, "&Help", 62, 60, 50, 14),
        Button(2, "Cancel", 118, 60, 50, 14),
    };
    return t;
}

// The message starts at x 30, clear of the icon, which ends at 6 + 18 = 24.
DialogTemplate EnterPassword() {
    DialogTemplate t{DLG_ENTERPASSWORD, "", DIALOG, 40, 40, 170, 96, "MS Sans Serif", 8, {}};
    t.items = {
        Icon(IDC_PASSWORD_ICON, "100", 6, 6),
        Label(-1,
              "The screen saver you are using is password protected.  You must type in the screen saver "
              "password to turn off the screen saver.",
              30, 6, 134, 40),
        Label(103, "Password:", 6, 55, 40, 8),
        PasswordEdit(IDC_PASSWORD, 48, 53, 116, 12),
        Button(1, "OK", 30, 75, 50, 14, bs::DEFPUSHBUTTON),
        Button(2, "Cancel", 90, 75, 50, 14),
    };
    return t;
}

// There is no Cancel button, because the message offers no choice, only an acknowledgement.
DialogTemplate InvalidPassword() {
    DialogTemplate t{DLG_INVALIDPASSWORD, "", DIALOG, 40, 40, 174, 79, "MS Sans Serif", 8, {}};
    t.items = {
        Icon(IDC_PASSWORD_ICON, "100", 6, 6),
        Label(-1, "Incorrect password;\n\nCheck your screen saver password and try again.", 30, 6, 138, 44),
        Button(1, "OK", 62, 58, 50, 14, bs::DEFPUSHBUTTON),
    };
    return t;
}

// The text is taller than in InvalidPassword, 48 against 44, and ends at 6 + 48 = 54, just above
// the button at 58.
DialogTemplate NoPassword() {
    DialogTemplate t{DLG_NOPASSWORD, "", DIALOG, 40, 40, 174, 79, "MS Sans Serif", 8, {}};
    t.items = {
        Icon(IDC_PASSWORD_ICON, "100", 6, 6),
        Label(-1,
              "The screen saver is password protected, but no usable password is stored.\n\nSet a password "
              "in the Oculix settings (oculix /c).",
              30, 6, 138, 48),
        Button(1, "OK", 62, 58, 50, 14, bs::DEFPUSHBUTTON),
    };
    return t;
}

}  // namespace

const DialogTemplate& SaverDialogTemplate(SaverDialogId id) {
    // All six are built together on the first call, and C++ makes that initialisation happen once
    // even with several threads. The returned references stay valid until program exit; a caller
    // that wants a variation must change a copy.
    static const DialogTemplate configure = Configure(), about = AboutBox(), change = ChangePassword(),
                                enter = EnterPassword(), invalid = InvalidPassword(), none = NoPassword();
    // With no default label, compilers can warn when a SaverDialogId enumerator has no case.
    switch (id) {
    case DLG_CHANGEPASSWORD: return change;
    case DLG_ENTERPASSWORD: return enter;
    case DLG_INVALIDPASSWORD: return invalid;
    case DLG_NOPASSWORD: return none;
    case DLG_SCRNSAVECONFIGURE: return configure;
    case DLG_ABOUTBOX: return about;
    }
    // Reached by a value that matches no case, for example an integer cast to SaverDialogId.
    throw std::invalid_argument("no such saver dialog");
}

}  // namespace oculix
