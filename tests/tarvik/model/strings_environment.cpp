// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The model's tests read the program's string table (priority names, messages).
#include "tarvik/resources/tarvik_strings.h"

#include <gtest/gtest.h>

namespace {
class TarvikStringsEnvironment : public testing::Environment {
public:
    void SetUp() override { RegisterTarvikStrings(); }
};
const auto* const g_environment = testing::AddGlobalTestEnvironment(new TarvikStringsEnvironment);
}  // namespace
