// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The texts the saver library takes from the program, each cut to its limit as it is loaded.
#include <string>

namespace oculix {

// Caption of the password prompts and of the library's message boxes.
inline constexpr const char* SaverTitle = "Oculix";

struct SaverStrings {
    std::string protectionKey;    // 1000
    std::string profileFile;      // 1001
    std::string passwordSection;  // 1002
    std::string passwordKey;      // 1003
    std::string mismatchMessage;  // 1004
    std::string changeCaption;    // 1005
    std::string wrongOldMessage;  // 1006
    std::string helpFile;         // 1009
    std::string noHelpMessage;    // 1008
};

extern SaverStrings LibraryStrings;

// Registers the saver's strings and loads the library's, in the library's order.
void LoadSaverStrings();

}  // namespace oculix
