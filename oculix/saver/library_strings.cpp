// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/library_strings.h"

#include "oculix/resources/saver_strings.h"
#include "platform/core/string_table.h"

namespace oculix {

SaverStrings LibraryStrings;

namespace {
// The limit counts the closing zero of the fixed buffer the text was made for.
std::string LoadLimited(unsigned id, size_t limit) { return platform::LoadString(id).substr(0, limit - 1); }
}  // namespace

void LoadSaverStrings() {
    RegisterSaverStrings();
    LibraryStrings.protectionKey = LoadLimited(1000, 22);
    LibraryStrings.profileFile = LoadLimited(1001, 13);
    LibraryStrings.passwordSection = LoadLimited(1002, 22);
    LibraryStrings.passwordKey = LoadLimited(1003, 16);
    LibraryStrings.mismatchMessage = LoadLimited(1004, 255);
    LibraryStrings.changeCaption = LoadLimited(1005, 30);
    LibraryStrings.wrongOldMessage = LoadLimited(1006, 255);
    LibraryStrings.helpFile = LoadLimited(1009, 13);
    LibraryStrings.noHelpMessage = LoadLimited(1008, 255);
}

}  // namespace oculix
