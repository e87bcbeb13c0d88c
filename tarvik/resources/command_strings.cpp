// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/resources/command_strings.h"

#include <vector>

#include "platform/core/string_table.h"
#include "tarvik/resources/command_table.h"

namespace tarvik {
namespace {

// Standard texts of commands the program does not offer, system-menu prompts, key-state panes,
// file dialogs, print preview and data exchange.
constexpr platform::StringResource kStandardStrings[] = {
    {57605, "Change the layout of the printed page"},
    {57632, "Erase the selection"},
    {57633, "Erase everything"},
    {57636, "Find the given text"},
    {57638, "Insert Clipboard contents with a link to where they came from"},
    {57639, "Insert Clipboard contents in a format you choose"},
    {57640, "Repeat the last action"},
    {57641, "Replace the given text with other text"},
    {57642, "Select the whole document"},
    {57644, "Redo the action that was undone last"},
    {57652, "Arrange windows side by side as non-overlapping tiles"},

    {61184, "Change the size of the window"},
    {61185, "Move the window"},
    {61186, "Reduce the window to an icon"},
    {61187, "Enlarge the window to its full size"},
    {61188, "Switch to the next document window"},
    {61189, "Switch to the previous document window"},
    {61190, "Close the active window, asking to save changed documents"},
    {61202, "Restore the window to its normal size"},
    {61203, "Show the list of running programs"},
    {61215, "Activate this window"},

    {59136, "EXT"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {59140, "OVR"},
    {59141, "REC"},

    {61440, "Open"},
    {61441, "Save As"},
    {61442, "All Files (*.*)"},
    {61443, "Untitled"},

    {61504, "Close print preview"},
    {61505, "on %1"},
    {61506, "&One Page"},
    {61507, "&Two Pages"},
    {61508, "Page %1"},

    {61712, "Please enter a whole number."},
    {61713, "Please enter a number."},
    {61714, "Please enter a whole number from %1 to %2."},
    {61715, "Please enter a number from %1 to %2."},
    {61716, "Please enter no more than %1 characters."},
};

}  // namespace

// Goes through every row of the command table, so a new command's prompt is registered once its
// row exists there. A text whose number has no row belongs in kStandardStrings instead.
void RegisterCommandStrings() {
    // The table's rows hold more than a string resource does, so the number and prompt of each are
    // first gathered into a list of the type that RegisterStrings takes.
    std::vector<platform::StringResource> prompts;
    // The command's own number becomes the string's number: the row of ID_FILE_NEW yields
    // {ID_FILE_NEW, "Create a new document"}. The four recent-file commands have the same prompt
    // but still get an entry each, because a prompt is found by number.
    for (const auto& command : CommandTable()) prompts.push_back({command.id, command.prompt});
    platform::RegisterStrings(prompts);
    // These numbers are written out by hand, so keep them apart from the command numbers
    // registered just before.
    platform::RegisterStrings(kStandardStrings);
}

}  // namespace tarvik
