// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Helpers for the saver tests: a fresh control.ini for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    // Password entries that are no password: not a hash, a hash cut short by a damaged file
    // (by one character and by several), one far too long. validHash is a real stored one.
    static std::vector<std::string> DamagedPasswordEntries(const std::string& validHash) {
        return {"notahash", validHash.substr(0, validHash.size() - 1), validHash.substr(0, validHash.size() - 12),
                validHash + std::string(100 * 1024, 'A')};
    }
    // The password entry as stored, after StorePassword.
    static std::string StoredPasswordEntry() {
        const std::string ini = ReadIni();
        const size_t at = ini.find("Password=") + 9;
        return ini.substr(at, ini.find('\n', at) - at);
    }
};

}  // namespace oculix::test
