// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Every command of Tarvik's menus, toolbar and keys with its texts, as one table.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

struct CommandInfo {
    unsigned id;
    const char* name;      // the constant's name, e.g. "ID_EDIT_ADD_ITEM"; also the action's object name
    const char* menuText;  // with the "&" mnemonic and the "\t" key text; empty when no menu shows it
    const char* keyText;   // the accelerators, e.g. "Ctrl+C, Ctrl+Insert"; empty when it has none
    int toolbarPosition;   // 1-based slot on the toolbar, 0 when it has no button
    const char* prompt;    // the status-bar prompt, which is the string of the command's own number
    const char* shortName = "";  // the name of a command that no menu names
};

std::span<const CommandInfo> CommandTable();
// The row of a command number, or nullptr.
const CommandInfo* FindCommand(unsigned id);

// A menu text as a plain name: "&Open...\tCtrl+O" gives "Open", "&&" gives one "&".
std::string ShortNameOfMenuText(std::string_view menuText);
// The command's name as tooltips and accessible names show it: "Add Item", "Context Help";
// never a key or a constant's name. Empty for an unknown number.
std::string CommandShortName(unsigned id);

// One toolbar slot from left to right: a gap (command ID_SEPARATOR, image -1) or a button with
// the index of its 16 x 15 image in bitmap 1.
struct ToolbarButton {
    unsigned command;
    int image;
};
std::vector<ToolbarButton> ToolbarButtons();

}  // namespace tarvik
