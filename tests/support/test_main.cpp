// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Shared test main: pins the time zone and the locale so that dates and collation are repeatable,
// and points the per-user folders at a fresh temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#ifdef TEST_WITH_QT
#include "platform/qt/guarded_application.h"
#endif
#include "tests/support/temp_folder.h"

std::filesystem::path test_support::ProcessTempFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarvik-test-" + std::to_string(getpid()));
    return folder;
}

namespace {
std::string TempBase() { return test_support::ProcessTempFolder().string(); }

void PinEnvironment() {
    setenv("TZ", "America/New_York", 1);
    tzset();
    setenv("LANG", "en_US.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_COLLATE");
    const std::string base = TempBase();
    std::filesystem::create_directories(base + "/config");
    std::filesystem::create_directories(base + "/runtime");
    std::filesystem::permissions(base + "/runtime", std::filesystem::perms::owner_all);
    setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (base + "/runtime").c_str(), 1);
    setenv("XDG_STATE_HOME", (base + "/state").c_str(), 1);
    // Tests never take names on the user's own session bus.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}
}  // namespace

int main(int argc, char** argv) {
    PinEnvironment();
    testing::InitGoogleTest(&argc, argv);
#ifdef TEST_WITH_QT
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A failure that leaves an event handler fails the running test instead of ending the run.
    platform::GuardedApplication app(argc, argv, [](std::exception_ptr) {
        ADD_FAILURE() << "a failure left an event handler";
    });
#endif
    int rc = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(TempBase(), ignored);
    return rc;
}
