// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/string_table.h"
#include "tarvik/resources/accelerators.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/command_strings.h"
#include "tarvik/resources/command_table.h"
#include "tarvik/resources/menus.h"
#include "tarvik/resources/resource_ids.h"

using namespace tarvik;

namespace {

// Returns the commands in menu order and keeps repeats. Separators are skipped, since they stand
// for no command and would fail the lookups made with the result.
std::vector<unsigned> CommandsOfMenu(const Menu& menu) {
    std::vector<unsigned> commands;
    for (const auto& popup : menu)
        for (const auto& item : popup.items)
            if (!item.separator) commands.push_back(item.command);
    return commands;
}

// The letter after the "&", upper-cased, or 0 when the text has none.
char Mnemonic(const std::string& text) {
    auto at = text.find('&');
    // An "&" that ends the text has no letter after it and counts as none. Upper-casing makes
    // "&File" and "&file" clash, as they would at the keyboard.
    return at == std::string::npos || at + 1 >= text.size() ? 0 : static_cast<char>(std::toupper(text[at + 1]));
}

// One command can have several keys, as 57635 has Ctrl+X and Shift+Delete. A set lets them be
// compared without regard to their order in the table.
std::set<std::string> KeysOf(unsigned command) {
    std::set<std::string> keys;
    for (const auto& accel : AcceleratorTable())
        if (accel.command == command) keys.insert(KeyText(accel.key));
    return keys;
}

// Takes apart a command's key text into the form that KeysOf returns. An empty text gives an empty
// set, which is what a command without accelerators must match.
std::set<std::string> SplitKeyText(const std::string& text) {
    std::set<std::string> keys;
    for (size_t start = 0; start < text.size();) {
        size_t comma = text.find(", ", start);
        // The last key has no comma after it and runs to the end of the text. In "Ctrl+X,
        // Shift+Delete" the comma is at 6, so the next key starts at 8; after that key, start lies
        // past the end and the loop stops.
        if (comma == std::string::npos) comma = text.size();
        keys.insert(text.substr(start, comma - start));
        start = comma + 2;
    }
    return keys;
}

}  // namespace

TEST(Commands, EveryMenuToolbarAndKeyCommandHasItsPrompt) {
    // The strings must be registered before LoadString can find them. More than one test does
    // this, so registering again in the same process has to do no harm.
    RegisterCommandStrings();
    std::set<unsigned> used;
    for (int menu : {IDR_MAINFRAME, IDR_TARVIKTYPE})
        for (unsigned command : CommandsOfMenu(GetMenu(menu))) used.insert(command);
    for (const auto& accel : AcceleratorTable()) used.insert(accel.command);
    for (const auto& slot : ToolbarButtons())
        if (slot.command != ID_SEPARATOR) used.insert(slot.command);
    // The recent-file commands are added by number, so all four are checked whether or not a menu
    // lists them. This relies on their numbers being consecutive.
    for (unsigned mru = ID_FILE_MRU_FILE1; mru <= ID_FILE_MRU_FILE4; ++mru) used.insert(mru);

    for (unsigned command : used) {
        ASSERT_NE(FindCommand(command), nullptr) << command;
        EXPECT_FALSE(platform::LoadString(command).empty()) << command;
    }
    EXPECT_EQ(platform::LoadString(ID_EDIT_ADD_ITEM), "Add a new item to your Trelk List");
    EXPECT_EQ(platform::LoadString(ID_FILE_MRU_FILE3), "Open this document");
}

TEST(Commands, StandardStringsAreRegistered) {
    RegisterCommandStrings();
    const std::pair<unsigned, const char*> cases[] = {
        {59136, "EXT"}, {59137, "CAP"}, {59138, "NUM"}, {59139, "SCRL"}, {59140, "OVR"}, {59141, "REC"},
        {61443, "Untitled"}, {61716, "Please enter no more than %1 characters."},
    };
    // The numbers are written out instead of using constants, so that a string moved to another
    // number fails here.
    for (const auto& [id, text] : cases) EXPECT_EQ(platform::LoadString(id), text) << id;
    // For these only presence is checked; their wording may change freely.
    for (unsigned id : {57605u, 57632u, 57644u, 57652u, 61184u, 61440u, 61504u, 61508u, 61712u})
        EXPECT_TRUE(platform::HasString(id)) << id;
    EXPECT_EQ(platform::FormatString(61716, "50"), "Please enter no more than 50 characters.");
}

TEST(Commands, CommandNumbersAndNamesAreUnique) {
    std::set<unsigned> ids;
    std::set<std::string> names;
    for (const auto& command : CommandTable()) {
        // insert reports false in second when the value is already in the set, so a repeated
        // number or name fails at its second occurrence.
        EXPECT_TRUE(ids.insert(command.id).second) << command.id;
        EXPECT_TRUE(names.insert(command.name).second) << command.name;
    }
    EXPECT_STREQ(FindCommand(57616)->name, "ID_FILE_MRU_FILE1");
    EXPECT_EQ(FindCommand(12345), nullptr);
}

// Pins the order as well as the content of the table. Two keys may share a command, as Alt+Left
// and Alt+Right share 32775, but each key stands for one command.
TEST(Accelerators, TwentyKeysInTableOrder) {
    const std::pair<const char*, unsigned> expected[] = {
        {"Ctrl+A", 32768}, {"Ctrl+C", 57634}, {"Ctrl+D", 32769}, {"Ctrl+N", 57600}, {"Ctrl+O", 57601},
        {"Ctrl+P", 57607}, {"Ctrl+S", 57603}, {"Ctrl+V", 57637}, {"Alt+Backspace", 57643},
        {"Shift+Delete", 57635}, {"F1", 57669}, {"Shift+F1", 57668}, {"F6", 57680}, {"Shift+F6", 57681},
        {"Ctrl+Insert", 57634}, {"Shift+Insert", 57637}, {"Alt+Left", 32775}, {"Alt+Right", 32775},
        {"Ctrl+X", 57635}, {"Ctrl+Z", 57643},
    };
    auto table = AcceleratorTable();
    // Has to stop the test on a mismatch, because the loop uses the table's indexes to read
    // expected.
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(KeyText(table[i].key), expected[i].first) << i;
        EXPECT_EQ(table[i].command, expected[i].second) << i;
    }
}

TEST(Accelerators, KeyTextsOfTableAndMenusMatchTheAccelerators) {
    for (const auto& command : CommandTable()) {
        // Comparing whole sets catches both a key that is described but not in the accelerator
        // table and one that works but is not described.
        EXPECT_EQ(SplitKeyText(command.keyText), KeysOf(command.id)) << command.name;
        std::string menu = command.menuText;
        auto tab = menu.find('\t');
        // A menu shows the first of the command's keys.
        if (tab != std::string::npos) {
            const std::string keys = command.keyText;
            // For "Ctrl+X, Shift+Delete" the menu must show "Ctrl+X". With a single key there is
            // no comma, find returns npos and substr takes the whole text.
            EXPECT_EQ(menu.substr(tab + 1), keys.substr(0, keys.find(','))) << command.name;
        }
    }
}

TEST(Menus, MnemonicsAreUniqueWithinEachPopupAndTheBar) {
    for (int id : {IDR_MAINFRAME, IDR_TARVIKTYPE}) {
        std::set<char> bar;
        for (const auto& popup : GetMenu(id)) {
            // Unlike items, titles are not excused from having a mnemonic: two titles without one
            // would both give 0 and fail as duplicates.
            EXPECT_TRUE(bar.insert(Mnemonic(popup.title)).second) << popup.title;
            std::set<char> letters;
            for (const auto& item : popup.items) {
                char letter = Mnemonic(item.text);
                // Items without a mnemonic give 0 and are left out, or the second of them in a
                // popup would look like a duplicate.
                if (letter) {
                    EXPECT_TRUE(letters.insert(letter).second) << popup.title << ": " << item.text;
                }
            }
        }
    }
}

TEST(Menus, MainFrameMenuHoldsNoListCommands) {
    // Commands numbered below ID_FILE_NEW are kept out of this menu, except for opening a folder
    // and the preferences. A new command in that range fails here until it is allowed by name.
    for (unsigned command : CommandsOfMenu(GetMenu(IDR_MAINFRAME)))
        if (command < ID_FILE_NEW && command != ID_FILE_OPEN_FOLDER) {
            EXPECT_EQ(command, ID_EDIT_PREFERENCES);
        }
    // The list window's menu must contain every command of the main frame's menu, so that none is
    // lost when a list is open.
    std::set<unsigned> listMenu;
    for (unsigned command : CommandsOfMenu(GetMenu(IDR_TARVIKTYPE))) listMenu.insert(command);
    for (unsigned command : CommandsOfMenu(GetMenu(IDR_MAINFRAME))) EXPECT_TRUE(listMenu.count(command)) << command;
}

TEST(Menus, HelpAtTheRightEndAndOnlyPlaceholdersGreyed) {
    for (int id : {IDR_MAINFRAME, IDR_TARVIKTYPE}) {
        const Menu& menu = GetMenu(id);
        // Only the last popup may be right-justified, so a popup added after Help fails here.
        for (size_t i = 0; i < menu.size(); ++i) EXPECT_EQ(menu[i].rightJustified, i + 1 == menu.size());
        EXPECT_EQ(menu.back().title, "&Help");
        std::set<unsigned> greyed;
        for (const auto& popup : menu)
            for (const auto& item : popup.items)
                if (item.greyed) greyed.insert(item.command);
        // Both menus hold the greyed recent-file placeholder; only the list window's menu also has
        // the Switch View one. Since the sets must be equal, any other item greyed in the table is
        // an error.
        std::set<unsigned> want{ID_FILE_MRU_FILE1};
        if (id == IDR_TARVIKTYPE) want.insert(ID_VIEW_SWITCH_VIEW);
        EXPECT_EQ(greyed, want);
    }
    // A number that belongs to no menu throws instead of returning an empty menu.
    EXPECT_THROW(GetMenu(3), std::invalid_argument);
}

TEST(Menus, ListWindowMenuHasFiveTitlesAndItsSeparators) {
    const Menu& menu = GetMenu(IDR_TARVIKTYPE);
    std::vector<std::string> titles;
    for (const auto& popup : menu) titles.push_back(popup.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&View", "&Window", "&Help"}));
    const auto& view = menu[2].items;
    ASSERT_EQ(view.size(), 10u);
    // The positions matter to the checks that follow: an item inserted higher up shifts Switch
    // View away from index 3.
    EXPECT_TRUE(view[2].separator && view[4].separator && view[8].separator);
    EXPECT_EQ(view[3].text, "Switch View");
    EXPECT_EQ(menu[0].items[6].text, "&Earlier Versions...");
    EXPECT_EQ(menu[0].items[12].text, "Recent File");
}

// Separators take up a slot but no image, and carry -1. The image numbers therefore run on across
// them: the button after the first separator is in slot 4 but uses image 3.
TEST(Toolbar, FourteenSlotsWithElevenImagesInOrder) {
    const std::pair<unsigned, int> expected[] = {
        {57600, 0}, {57601, 1}, {57603, 2}, {ID_SEPARATOR, -1}, {32768, 3}, {32769, 4}, {32773, 5},
        {ID_SEPARATOR, -1}, {32778, 6}, {32779, 7}, {ID_SEPARATOR, -1}, {57607, 8}, {57664, 9}, {57668, 10},
    };
    auto slots = ToolbarButtons();
    ASSERT_EQ(slots.size(), std::size(expected));
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].command, expected[i].first) << i;
        EXPECT_EQ(slots[i].image, expected[i].second) << i;
    }
}

// The text is cut at the tab, then loses its ellipsis and mnemonic marks, so "&Open...\tCtrl+O"
// becomes "Open". A doubled "&&" stands for one real "&", and an "&" at the very end marks no
// letter and stays.
TEST(Commands, ShortNameDropsMnemonicKeyAndEllipsis) {
    const std::pair<const char*, const char*> cases[] = {
        {"&New\tCtrl+N", "New"},        {"&Open...\tCtrl+O", "Open"}, {"Item &Completed", "Item Completed"},
        {"To Item &View\tAlt+LArrow", "To Item View"}, {"Save && &Quit", "Save & Quit"}, {"Trailing&", "Trailing&"},
        {"", ""},
    };
    for (const auto& [menuText, name] : cases) EXPECT_EQ(ShortNameOfMenuText(menuText), name) << menuText;
}

// Tooltips and accessible names show it: a name a user reads, never a key or a constant.
TEST(Commands, EveryCommandHasAPlainShortName) {
    for (const auto& command : CommandTable()) {
        const std::string name = CommandShortName(command.id);
        EXPECT_FALSE(name.empty()) << command.name;
        // This also rules out a literal "&" in a command's name, although ShortNameOfMenuText can
        // produce one from "&&".
        EXPECT_EQ(name.find_first_of("&\t"), std::string::npos) << command.name << ": " << name;
        // Catches a command whose constant's name is shown in place of a readable one.
        EXPECT_EQ(name.find("ID_"), std::string::npos) << command.name;
        EXPECT_EQ(name.find("Ctrl+"), std::string::npos) << command.name;
    }
    EXPECT_EQ(CommandShortName(ID_CONTEXT_HELP), "Context Help");
    EXPECT_EQ(CommandShortName(ID_EDIT_ADD_ITEM), "Add Item");
    // An unknown command gives an empty name, not an error.
    EXPECT_EQ(CommandShortName(1), "");
}
