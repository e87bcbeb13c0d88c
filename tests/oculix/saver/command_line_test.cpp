// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/command_line.h"

#include <gtest/gtest.h>

using namespace oculix;

// Feeds ParseCommandLine tables of argument lists, with or without an environment string, and
// checks the SaverLaunch that comes back. The first test fixes which mode and window number each
// list selects; the second fixes the settings that may accompany a mode for a single run. Nothing
// is started or written: everything is read from the returned structure.
TEST(CommandLine, ModesIgnoreCase) {
    struct Case { std::vector<std::string> args; const char* env; SaverMode mode; unsigned long window; };
    // An environment value overrides the window number on the command line: 5 with "77" gives 77.
    // A value that is no number makes the launch Invalid; it does not fall back to the root
    // window.
    const Case cases[] = {
        {{"/s"}, nullptr, SaverMode::Saver, 0},
        {{"-S"}, nullptr, SaverMode::Saver, 0},
        {{"s"}, nullptr, SaverMode::Saver, 0},
        {{"/C"}, nullptr, SaverMode::Configure, 0},
        {{"c"}, nullptr, SaverMode::Configure, 0},
        {{}, nullptr, SaverMode::ConfigureUnowned, 0},
        {{"/p", "1234"}, nullptr, SaverMode::ConfigureUnowned, 0},
        {{"/s", "extra"}, nullptr, SaverMode::ConfigureUnowned, 0},
        {{"--help"}, nullptr, SaverMode::Help, 0},
        {{"--version"}, nullptr, SaverMode::Version, 0},
        {{"-h"}, nullptr, SaverMode::ConfigureUnowned, 0},  // only --help prints the usage
        {{"-help"}, nullptr, SaverMode::ConfigureUnowned, 0},
        {{"-root"}, nullptr, SaverMode::RootWindow, 0},
        {{"--ROOT"}, nullptr, SaverMode::RootWindow, 0},
        {{"-window-id", "0x1A00003"}, nullptr, SaverMode::ForeignWindow, 0x1A00003},
        {{"--window-id", "4242"}, nullptr, SaverMode::ForeignWindow, 4242},
        {{"--root"}, "0x2c00007", SaverMode::ForeignWindow, 0x2c00007},  // the variable wins
        {{"--window-id", "5"}, "77", SaverMode::ForeignWindow, 77},
        {{"--window-id"}, nullptr, SaverMode::Invalid, 0},
        {{"--window-id", "0xZZ"}, nullptr, SaverMode::Invalid, 0},
        {{"--root"}, "junk", SaverMode::Invalid, 0},
        {{"--speed", "3"}, nullptr, SaverMode::ConfigureUnowned, 0},  // settings alone host nothing
    };
    for (const auto& c : cases) {
        const SaverLaunch launch = ParseCommandLine(c.args, c.env);
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(launch.mode, c.mode) << shown;
        EXPECT_EQ(launch.windowId, c.window) << shown;
        // Checks both directions: an Invalid launch must carry an error text, and every other mode
        // must leave it empty.
        EXPECT_EQ(launch.error.empty(), c.mode != SaverMode::Invalid) << shown;
    }
}

TEST(CommandLine, XScreenSaverSettingsForOneRun) {
    const SaverLaunch launch = ParseCommandLine({"--root", "--speed", "2", "--eyes", "20", "--blink"}, nullptr);
    EXPECT_EQ(launch.mode, SaverMode::RootWindow);
    EXPECT_EQ(launch.speed, 2);
    EXPECT_EQ(launch.eyes, 20);
    EXPECT_EQ(launch.blinking, 1);
    EXPECT_EQ(ParseCommandLine({"--root", "--no-blink"}, nullptr).blinking, 0);
    // A bad or missing value refuses the whole launch, unlike control.ini, where a stored Speed of
    // 9 quietly becomes 5. The number of eyes is given directly here, so 20 passes while 0 and 51
    // do not.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--root", "--speed", "6"},
                                                {"--root", "--speed"}, {"--root", "--eyes", "0"},
                                                {"--root", "--eyes", "51"}})
        EXPECT_EQ(ParseCommandLine(bad, nullptr).mode, SaverMode::Invalid) << bad.back();
}
