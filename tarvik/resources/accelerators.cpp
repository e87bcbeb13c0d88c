// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/resources/accelerators.h"

#include "tarvik/resources/command_ids.h"

namespace tarvik {
namespace {

// Holds the table of keys with the commands they send, and writes those keys as menu text.
// KeyTextsOf walks the table and hands each matching key to KeyText, which writes the modifiers
// and leaves the key itself to KeyName. The four helpers here fill the flags in the order ctrl,
// shift, alt.
constexpr AcceleratorKey Ctrl(unsigned k) { return {k, true, false, false}; }
constexpr AcceleratorKey Shift(unsigned k) { return {k, false, true, false}; }
constexpr AcceleratorKey Alt(unsigned k) { return {k, false, false, true}; }
constexpr AcceleratorKey Plain(unsigned k) { return {k, false, false, false}; }

// A command may have several rows, and their order is the order KeyTextsOf returns: ID_EDIT_COPY
// gives Ctrl+C, then Ctrl+Insert.
constexpr Accelerator kAccelerators[] = {
    {Ctrl('A'), ID_EDIT_ADD_ITEM},
    {Ctrl('C'), ID_EDIT_COPY},
    {Ctrl('D'), ID_EDIT_DELETE_ITEM},
    {Ctrl('N'), ID_FILE_NEW},
    {Ctrl('O'), ID_FILE_OPEN},
    {Ctrl('P'), ID_FILE_PRINT},
    {Ctrl('S'), ID_FILE_SAVE},
    {Ctrl('V'), ID_EDIT_PASTE},
    {Alt(vk::BACK), ID_EDIT_UNDO},
    {Shift(vk::DELETE_KEY), ID_EDIT_CUT},
    {Plain(vk::F1), ID_HELP},
    {Shift(vk::F1), ID_CONTEXT_HELP},
    {Plain(vk::F6), ID_NEXT_PANE},
    {Shift(vk::F6), ID_PREV_PANE},
    {Ctrl(vk::INSERT), ID_EDIT_COPY},
    {Shift(vk::INSERT), ID_EDIT_PASTE},
    {Alt(vk::LEFT), ID_VIEW_SWITCH_VIEW},
    {Alt(vk::RIGHT), ID_VIEW_SWITCH_VIEW},
    {Ctrl('X'), ID_EDIT_CUT},
    {Ctrl('Z'), ID_EDIT_UNDO},
};

std::string KeyName(unsigned virtualKey) {
    switch (virtualKey) {
    case vk::BACK: return "Backspace";
    case vk::LEFT: return "Left";
    case vk::RIGHT: return "Right";
    case vk::INSERT: return "Insert";
    case vk::DELETE_KEY: return "Delete";
    }
    // Covers F1 to F12: F6 is 0x75, and 0x75 - 0x70 + 1 gives "F6".
    if (virtualKey >= vk::F1 && virtualKey < vk::F1 + 12) return "F" + std::to_string(virtualKey - vk::F1 + 1);
    // Right only for codes that equal their ASCII character, such as 'A'. Any other key needs a
    // case above: without its own, DELETE_KEY (0x2E) would come out as ".".
    return std::string(1, static_cast<char>(virtualKey));
}

}  // namespace

std::span<const Accelerator> AcceleratorTable() { return kAccelerators; }

std::string KeyText(const AcceleratorKey& key) {
    std::string text;
    if (key.ctrl) text += "Ctrl+";
    if (key.shift) text += "Shift+";
    if (key.alt) text += "Alt+";
    return text + KeyName(key.virtualKey);
}

std::vector<std::string> KeyTextsOf(unsigned command) {
    std::vector<std::string> keys;
    for (const Accelerator& accelerator : AcceleratorTable())
        if (accelerator.command == command) keys.push_back(KeyText(accelerator.key));
    return keys;
}

}  // namespace tarvik
