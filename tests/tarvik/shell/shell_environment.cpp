// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The dialogs show the program's strings in the faces that stand in for the classic ones.
#include "tarvik/resources/command_strings.h"
#include "tarvik/resources/tarvik_strings.h"

#include "platform/qt/fonts.h"

#include <gtest/gtest.h>

namespace {
class ShellEnvironment : public testing::Environment {
public:
    void SetUp() override {
        RegisterTarvikStrings();
        tarvik::RegisterCommandStrings();
        platform::InstallFontSubstitutions();
    }
};
const auto* const g_environment = testing::AddGlobalTestEnvironment(new ShellEnvironment);
}  // namespace
