// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/resources/command_table.h"

#include <algorithm>

#include "tarvik/resources/command_ids.h"

namespace tarvik {
namespace {

// Spells each constant once, for its number and its name.
#define COMMAND(id) id, #id

// Describes the program's commands in one table and derives the toolbar and the commands' short
// names from it. FindCommand looks a row up by number, CommandShortName builds on it and strips
// the menu text through ShortNameOfMenuText, and ToolbarButtons lays out the rows that have a
// toolbar position. A row gives the number and its name, the menu text, the keys, the toolbar
// position counted from 1 (0 for no button), the prompt and, where wanted, a short name. Keys are
// written out here as text, so a change to the accelerator table must be repeated in both the menu
// text and the keys.
constexpr CommandInfo kCommands[] = {
    {COMMAND(ID_EDIT_ADD_ITEM), "&Add Item\tCtrl+A", "Ctrl+A", 5, "Add a new item to your Trelk List"},
    {COMMAND(ID_EDIT_DELETE_ITEM), "&Delete Item\tCtrl+D", "Ctrl+D", 6,
     "Delete the current item from your Trelk List"},
    {COMMAND(ID_EDIT_DELETE_COMPLETED), "De&lete All Completed Items", "", 0,
     "Remove all items from the list that have been marked as completed."},
    {COMMAND(ID_EDIT_PREVIOUS_ITEM), "&Previous Item", "", 0, "Go to the previous item in the Trelk List"},
    {COMMAND(ID_EDIT_NEXT_ITEM), "&Next Item", "", 0, "Go to the next item in the Trelk List"},
    {COMMAND(ID_EDIT_ITEM_COMPLETED), "Item &Completed", "", 7,
     "Toggle the completion state of the current item in the Trelk List"},
    {COMMAND(ID_EDIT_PREFERENCES), "Pre&ferences...", "", 0, "Change various options"},
    {COMMAND(ID_VIEW_SWITCH_VIEW), "Switch View", "Alt+Left, Alt+Right", 0,
     "Toggle the active view between the current item and the list"},
    {COMMAND(ID_VIEW_AUTO_SORT), "&Auto Sort", "", 0, "Automatically sort the items in the list as changes are made"},
    {COMMAND(ID_VIEW_SORT), "So&rt", "", 0, "Use this to sort the list when Auto Sort is turned off"},
    {COMMAND(ID_VIEW_SORT_OPTIONS), "Sort &Options...", "", 9, "Choose how you want the list to be sorted."},
    {COMMAND(ID_VIEW_SEARCH), "Searc&h...", "", 10, "Use this to set the search parameters"},

    {COMMAND(ID_FILE_NEW), "&New\tCtrl+N", "Ctrl+N", 1, "Create a new document"},
    {COMMAND(ID_FILE_OPEN), "&Open...\tCtrl+O", "Ctrl+O", 2, "Open an existing document"},
    {COMMAND(ID_FILE_OPEN_FOLDER), "Open Task &Folder...", "", 0, "Open a folder of tasks that a sync program keeps"},
    {COMMAND(ID_FILE_CLOSE), "&Close", "", 0, "Close the active document"},
    {COMMAND(ID_FILE_SAVE), "&Save\tCtrl+S", "Ctrl+S", 3, "Save the active document"},
    {COMMAND(ID_FILE_SAVE_AS), "Save &As...", "", 0, "Save the active document with a new name"},
    {COMMAND(ID_FILE_EARLIER_VERSIONS), "&Earlier Versions...", "", 0,
     "See the earlier versions of the active list, and open or restore one"},
    {COMMAND(ID_FILE_PRINT), "&Print...\tCtrl+P", "Ctrl+P", 12, "Print the active document"},
    {COMMAND(ID_FILE_PRINT_PREVIEW), "Print Pre&view", "", 0, "Display full pages"},
    {COMMAND(ID_FILE_PRINT_SETUP), "P&rint Setup...", "", 0, "Change the printer and printing options"},
    {COMMAND(ID_FILE_MRU_FILE1), "Recent File", "", 0, "Open this document"},
    {COMMAND(ID_FILE_MRU_FILE2), "", "", 0, "Open this document", "Recent File"},
    {COMMAND(ID_FILE_MRU_FILE3), "", "", 0, "Open this document", "Recent File"},
    {COMMAND(ID_FILE_MRU_FILE4), "", "", 0, "Open this document", "Recent File"},
    {COMMAND(ID_APP_EXIT), "E&xit", "", 0, "Quit the application; prompts to save documents"},
    {COMMAND(ID_VIEW_TOOLBAR), "&Toolbar", "", 0, "Show or hide the toolbar"},
    {COMMAND(ID_VIEW_STATUS_BAR), "&Status Bar", "", 0, "Show or hide the status bar"},
    {COMMAND(ID_WINDOW_NEW), "&New Window", "", 0, "Open another window for the active document"},
    {COMMAND(ID_WINDOW_CASCADE), "&Cascade", "", 0, "Arrange windows so they overlap"},
    {COMMAND(ID_WINDOW_TILE_HORZ), "&Tile", "", 0, "Arrange windows as non-overlapping tiles"},
    {COMMAND(ID_WINDOW_ARRANGE), "&Arrange Icons", "", 0, "Arrange icons at the bottom of the window"},
    {COMMAND(ID_WINDOW_SPLIT), "&Split", "", 0, "Split the active window into panes"},
    {COMMAND(ID_HELP_INDEX), "&Index", "", 0, "List Help topics"},
    {COMMAND(ID_HELP_USING), "&Using Help", "", 0, "Display instructions about how to use help"},
    {COMMAND(ID_APP_ABOUT), "&About Tarvik...", "", 13, "Display program information, version number and copyright"},
    {COMMAND(ID_CONTEXT_HELP), "", "Shift+F1", 14, "Display help for clicked on buttons, menus and windows",
     "Context Help"},
    {COMMAND(ID_HELP), "", "F1", 0, "Display help for current task or command", "Help"},
    {COMMAND(ID_NEXT_PANE), "", "F6", 0, "Switch to the next window pane", "Next Pane"},
    {COMMAND(ID_PREV_PANE), "", "Shift+F6", 0, "Switch back to the previous window pane", "Previous Pane"},
    {COMMAND(ID_EDIT_COPY), "", "Ctrl+C, Ctrl+Insert", 0, "Copy the selection and put it on the Clipboard", "Copy"},
    {COMMAND(ID_EDIT_CUT), "", "Ctrl+X, Shift+Delete", 0, "Cut the selection and put it on the Clipboard", "Cut"},
    {COMMAND(ID_EDIT_PASTE), "", "Ctrl+V, Shift+Insert", 0, "Insert Clipboard contents", "Paste"},
    {COMMAND(ID_EDIT_UNDO), "&Undo\tCtrl+Z", "Ctrl+Z, Alt+Backspace", 0, "Undo the last action", "Undo"},
};

#undef COMMAND

// Must be at least the highest toolbar position in the table, now 14, because ToolbarButtons
// indexes its slots by position without a check. Positions 4, 8 and 11 belong to no command and
// become separators.
constexpr int kToolbarSlots = 14;

}  // namespace

std::span<const CommandInfo> CommandTable() { return kCommands; }

// Searches from the top and returns the first row with the number, so a second row for the same
// number would never be found. The pointer leads into the constant table: it stays valid while the
// program runs and is not the caller's to free. A number without a row, such as ID_SEPARATOR,
// gives null.
const CommandInfo* FindCommand(unsigned id) {
    auto it = std::ranges::find(kCommands, id, &CommandInfo::id);
    return it == std::end(kCommands) ? nullptr : &*it;
}

std::string ShortNameOfMenuText(std::string_view menuText) {
    // The key text goes first, since the dots end the string only once it is cut:
    // "&Open...\tCtrl+O" becomes "&Open...", then "&Open", and at last "Open". Without a tab, find
    // returns npos and substr keeps the whole text.
    menuText = menuText.substr(0, menuText.find('\t'));
    if (menuText.ends_with("...")) menuText.remove_suffix(3);
    std::string name;
    for (size_t i = 0; i < menuText.size(); ++i) {
        // Skips the mnemonic mark and keeps the letter after it, so "So&rt" gives "Sort". A
        // doubled "&&" leaves one "&", and a lone "&" at the very end is kept because nothing
        // follows it.
        if (menuText[i] == '&' && i + 1 < menuText.size()) ++i;
        name += menuText[i];
    }
    return name;
}

std::string CommandShortName(unsigned id) {
    const CommandInfo* command = FindCommand(id);
    if (!command) return {};
    // Menu text wins over the row's short name, which serves only rows with empty menu text:
    // ID_FILE_MRU_FILE2 gives "Recent File" that way.
    return *command->menuText ? ShortNameOfMenuText(command->menuText) : command->shortName;
}

std::vector<ToolbarButton> ToolbarButtons() {
    // Every slot starts as a separator with image -1, so the positions no command claims need no
    // further step.
    std::vector<ToolbarButton> slots(kToolbarSlots, ToolbarButton{ID_SEPARATOR, -1});
    for (const auto& command : kCommands)
        if (command.toolbarPosition > 0) slots[command.toolbarPosition - 1].command = command.id;
    // Images are numbered in a second pass, from left to right, because the table is not in
    // toolbar order. Separators use up no number: positions 1 to 3 get images 0 to 2, and position
    // 5 gets 3. Adding or moving a button therefore shifts the image of each button to its right.
    int image = 0;
    for (auto& slot : slots)
        if (slot.command != ID_SEPARATOR) slot.image = image++;
    return slots;
}

}  // namespace tarvik
