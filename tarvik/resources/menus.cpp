// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/resources/menus.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/command_table.h"
#include "tarvik/resources/resource_ids.h"

namespace tarvik {
namespace {

// In the item lists below, 0 stands for a separator line; an item's text is its command's menu text.
constexpr unsigned SEPARATOR = 0;

// Greyed until the platform or the list window fills them in.
bool StartsGreyed(unsigned command) { return command == ID_FILE_MRU_FILE1 || command == ID_VIEW_SWITCH_VIEW; }

// Turns a list of command numbers into menu items in the same order, taking each text from the
// command table, so a command reads the same in both menu bars.
MenuPopup Popup(const char* title, std::initializer_list<unsigned> commands, bool rightJustified = false) {
    MenuPopup popup{title, {}, rightJustified};
    for (unsigned command : commands) {
        if (command == SEPARATOR) {
            // Handled before the lookup, because 0 is a marker here and not a command.
            popup.items.push_back(MenuItem{"", 0, true, false});
            continue;
        }
        const CommandInfo* info = FindCommand(command);
        // A command may have a table row and still no menu text, for instance one that has just a
        // key. Listing it in a menu is a programming error, so it throws instead of showing a
        // blank item.
        if (!info || !*info->menuText) throw std::logic_error("command without menu text: " + std::to_string(command));
        // This is just the starting state: the two commands named in StartsGreyed begin greyed,
        // all others enabled.
        popup.items.push_back(MenuItem{info->menuText, command, false, StartsGreyed(command)});
    }
    return popup;
}

// Shared by both bars, so Help stays the same when a list window opens or closes.
MenuPopup HelpPopup() {
    return Popup("&Help", {ID_HELP_INDEX, ID_HELP_USING, SEPARATOR, ID_APP_ABOUT}, true);
}

Menu MainFrameMenu() {
    return {
        Popup("&File", {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_OPEN_FOLDER, SEPARATOR, ID_FILE_PRINT_SETUP, SEPARATOR, ID_FILE_MRU_FILE1,
                        SEPARATOR, ID_APP_EXIT}),
        Popup("&Edit", {ID_EDIT_PREFERENCES}),
        Popup("&View", {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}),
        HelpPopup(),
    };
}

// Repeats the commands of MainFrameMenu and adds those that need an open list. A command meant for
// both bars has to be entered in both functions.
Menu ListWindowMenu() {
    return {
        Popup("&File", {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_OPEN_FOLDER, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_EARLIER_VERSIONS, SEPARATOR,
                        ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, SEPARATOR, ID_FILE_MRU_FILE1,
                        SEPARATOR, ID_APP_EXIT}),
        Popup("&Edit", {ID_EDIT_UNDO, SEPARATOR, ID_EDIT_ADD_ITEM, ID_EDIT_DELETE_ITEM, ID_EDIT_DELETE_COMPLETED, SEPARATOR,
                        ID_EDIT_PREVIOUS_ITEM, ID_EDIT_NEXT_ITEM, SEPARATOR, ID_EDIT_ITEM_COMPLETED, SEPARATOR,
                        ID_EDIT_PREFERENCES}),
        Popup("&View", {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, SEPARATOR, ID_VIEW_SWITCH_VIEW, SEPARATOR,
                        ID_VIEW_AUTO_SORT, ID_VIEW_SORT, ID_VIEW_SORT_OPTIONS, SEPARATOR, ID_VIEW_SEARCH}),
        Popup("&Window", {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE, ID_WINDOW_SPLIT}),
        HelpPopup(),
    };
}

}  // namespace

const Menu& GetMenu(int resourceId) {
    // Both bars are built on the first call, whichever is asked for, so a bad command in either
    // one makes that call throw. The references stay valid until the program ends.
    static const Menu mainFrame = MainFrameMenu();
    static const Menu listWindow = ListWindowMenu();
    if (resourceId == IDR_MAINFRAME) return mainFrame;
    if (resourceId == IDR_TARVIKTYPE) return listWindow;
    throw std::invalid_argument("no menu " + std::to_string(resourceId));
}

}  // namespace tarvik
