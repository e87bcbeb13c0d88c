// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Helpers for the saver tests: a fresh control.ini for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "oculix/engine/saver_settings.h"
#include "oculix/saver/library_strings.h"

namespace oculix::test {

class ControlIniTest : public testing::Test {
protected:
    void SetUp() override {
        LoadSaverStrings();
        std::filesystem::remove(ControlIniPath());
    }
    void TearDown() override { std::filesystem::remove(ControlIniPath()); }

    static void WriteIni(const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(ControlIniPath()).parent_path());
        std::ofstream(ControlIniPath()) << text;
    }
    static std::string ReadIni() {
        std::ifstream in(ControlIniPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace oculix::test
