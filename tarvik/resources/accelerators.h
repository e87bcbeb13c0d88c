// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Accelerator table 1: the keys that send commands, in table order.
#include <span>
#include <string>
#include <vector>

namespace tarvik {

// Virtual-key codes of the keys the table uses; letters are their capital ASCII codes.
namespace vk {
constexpr unsigned BACK = 0x08, LEFT = 0x25, RIGHT = 0x27, INSERT = 0x2D, DELETE_KEY = 0x2E, F1 = 0x70, F6 = 0x75;
}

struct AcceleratorKey {
    unsigned virtualKey;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;

    friend bool operator==(const AcceleratorKey&, const AcceleratorKey&) = default;
};

struct Accelerator {
    AcceleratorKey key;
    unsigned command;
};

std::span<const Accelerator> AcceleratorTable();

// The key as menus write it: "Ctrl+A", "Shift+F1", "Alt+Backspace".
std::string KeyText(const AcceleratorKey& key);
// The keys of one command, as menus write them, in table order.
std::vector<std::string> KeyTextsOf(unsigned command);

}  // namespace tarvik
