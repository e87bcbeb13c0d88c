// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/command_line.h"

#include <gtest/gtest.h>

using tarvik::ParseCommandLine;
using tarvik::StartRequest;

// Feeds argument lists to ParseCommandLine and compares the kind of start and the path it returns.
// The first argument decides the kind, and the remaining ones are joined with single spaces into
// one path, so an unquoted name with spaces survives: "-E", "a", "b.tvk" gives "a b.tvk".
TEST(CommandLine, ReadsTheLineTheClassicWay) {
    struct Case {
        std::vector<std::string> arguments;
        StartRequest::Kind kind;
        std::string path;
    };
    // Near misses matter most here. "/E" is a switch but "/Emma.tvk" is a path, and "--version"
    // counts only when it stands alone, otherwise becoming part of the path. After "--launch" even
    // "-e" is taken as a path.
    const Case cases[] = {
        {{}, StartRequest::OpenMostRecent, ""},
        {{"-e"}, StartRequest::ShellOpen, ""},
        {{"/E"}, StartRequest::ShellOpen, ""},
        {{"-Embedding"}, StartRequest::ShellOpen, ""},
        {{"-e", "/home/u/my list.tvk"}, StartRequest::ShellOpen, "/home/u/my list.tvk"},
        {{"-E", "a", "b.tvk"}, StartRequest::ShellOpen, "a b.tvk"},
        {{"/e", "x.tvk"}, StartRequest::ShellOpen, "x.tvk"},
        {{"plans.tvk"}, StartRequest::OpenPath, "plans.tvk"},
        {{"my", "plans.tvk"}, StartRequest::OpenPath, "my plans.tvk"},
        {{"/etc/plans.tvk"}, StartRequest::OpenPath, "/etc/plans.tvk"},
        {{"/Emma.tvk"}, StartRequest::OpenPath, "/Emma.tvk"},
        {{"--version"}, StartRequest::PrintVersion, ""},
        {{"--help"}, StartRequest::PrintHelp, ""},
        {{"--version", "x"}, StartRequest::OpenPath, "--version x"},
        {{"--launch"}, StartRequest::DesktopLaunch, ""},
        {{"--launch", "/home/u/my list.tvk"}, StartRequest::DesktopLaunch, "/home/u/my list.tvk"},
        {{"--launch", "-e"}, StartRequest::DesktopLaunch, "-e"},
        {{"x", "--launch"}, StartRequest::OpenPath, "x --launch"},
    };
    for (const auto& c : cases) {
        const StartRequest request = ParseCommandLine(c.arguments);
        EXPECT_EQ(request.kind, c.kind) << testing::PrintToString(c.arguments);
        EXPECT_EQ(request.path, c.path) << testing::PrintToString(c.arguments);
    }
}
