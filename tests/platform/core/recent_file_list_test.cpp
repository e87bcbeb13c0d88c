// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/recent_file_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/core/profile.h"

using platform::RecentFileList;

namespace {
// Adds, removes, stores and reloads paths in a RecentFileList and checks their order, their number
// and their menu text. The stored lists go through ini files in the folder named by
// XDG_CONFIG_HOME, which must be set before these tests run. Each test that stores a list uses a
// file name of its own, so no entries pass from one to another.
std::string ProfilePath(const char* name) { return std::string(getenv("XDG_CONFIG_HOME")) + "/" + name; }
}  // namespace

TEST(RecentFileList, NewestFirstEachOnceAndAtMostFour) {
    RecentFileList list("Recent File List", 4);
    // The second /b moves to the front instead of being added twice, giving /b, /c, /a. With /d
    // the list is full, and /e pushes out /a, the oldest.
    for (const char* p : {"/a", "/b", "/c", "/b", "/d", "/e"}) list.Add(p);
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"/e", "/d", "/b", "/c"}));
    list.Remove(1);
    // An index past the end leaves the list as it is.
    list.Remove(9);
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"/e", "/b", "/c"}));
}

TEST(RecentFileList, WriteKeepsOnlyTheEntriesThereAre) {
    const std::string ini = ProfilePath("recent.ini");
    RecentFileList list("Recent File List", 4);
    for (const char* p : {"/a", "/b", "/c"}) list.Add(p);
    list.WriteList(ini);
    EXPECT_EQ(platform::GetProfileString(ini, "Recent File List", "File1"), "/c");
    EXPECT_EQ(platform::GetProfileString(ini, "Recent File List", "File3"), "/a");

    list.Remove(0);
    // The list is now /b, /a. The File3 entry of the first write has to go, or reading again would
    // bring /a back a second time from the longer list.
    list.WriteList(ini);
    RecentFileList reread("Recent File List", 4);
    reread.ReadList(ini);
    EXPECT_EQ(reread.Paths(), (std::vector<std::string>{"/b", "/a"}));
}

TEST(RecentFileList, EntriesTooLongForAnyFileAreLeftOut) {
    const std::string ini = ProfilePath("long.ini");
    // One character more than PATH_MAX. The entry is dropped on reading, and File2 moves up
    // without leaving a gap.
    const std::string tooLong = "/" + std::string(PATH_MAX, 'x');
    platform::WriteProfileString(ini, "Recent File List", "File1", tooLong);
    platform::WriteProfileString(ini, "Recent File List", "File2", "/b");
    RecentFileList list("Recent File List", 4);
    list.ReadList(ini);
    EXPECT_EQ(list.Paths(), std::vector<std::string>{"/b"});
}

TEST(RecentFileList, MenuTextNumbersEntriesAndShortensLongFolders) {
    RecentFileList list("Recent File List", 4);
    const std::string longFolder = "/home/user/" + std::string(60, 'x');
    list.Add(longFolder + "/plans.tvk");
    list.Add("/tmp/R&D.tvk");
    // An ampersand in a menu text marks the shortcut key, so the one in the path is doubled to
    // show as itself.
    EXPECT_EQ(list.MenuText(0), "&1 /tmp/R&&D.tvk");
    const std::string shortened = list.MenuText(1);
    EXPECT_TRUE(shortened.starts_with("&2 ...x")) << shortened;
    EXPECT_TRUE(shortened.ends_with("/plans.tvk")) << shortened;
    // "&2 " takes 3 characters and the path, 81 long in full, is cut to 48 with the file name kept
    // whole.
    EXPECT_EQ(shortened.size(), 3u + 48u);
}
