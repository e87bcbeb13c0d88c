// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/message_box.h"
#include "platform/core/resource_probe.h"
#include "tarvik/model/app_profile.h"
#include "tarvik/model/app_settings.h"
#include "tarvik/model/low_resources.h"
#include "tarvik/model/most_recent_list.h"
#include "tarvik/model/window_position.h"
#include "tests/tarvik/model/profile_folder.h"

using platform::FreeResources;

// Tests the small program-wide services around a document: where the profile lives, and the recent
// list, window position and settings kept in it, plus the low resources warning. The profile tests
// each start with a ProfileFolder, then write the file by hand or through the service and compare
// its exact bytes or the values read back. The resource tests feed figures to a scripted probe and
// look at the message boxes that result. Settings and the warned flag outlive a single test, so
// tests set them to a known state first.
TEST(AppProfile, LivesUnderTheConfigFolderOrHomeConfig) {
    ProfileFolder folder;
    EXPECT_EQ(TarvikProfilePath(), folder.Profile());
    // Copied into a string before setenv, which may change the memory getenv points to.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/someone", 1);
    // An empty or relative XDG_CONFIG_HOME counts as unset, so the path falls back to .config
    // under HOME.
    for (const char* config : {"", "relative/config"}) {
        setenv("XDG_CONFIG_HOME", config, 1);
        EXPECT_EQ(TarvikProfilePath(), "/home/someone/.config/tarvik/TARVIK.INI") << config;
    }
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(TarvikProfilePath(), "/home/someone/.config/tarvik/TARVIK.INI");
    setenv("HOME", home.c_str(), 1);
}

TEST(MostRecentList, IsWrittenAtOnceInTheClassicForm) {
    ProfileFolder folder;
    EXPECT_EQ(GetMostRecentList(), "");
    SetMostRecentList("/home/u/Trelk Lists/home.tvk");
    EXPECT_EQ(ReadBytes(folder.Profile()), "[Most Recent Trelk List]\nFile=/home/u/Trelk Lists/home.tvk\n");
    EXPECT_EQ(GetMostRecentList(), "/home/u/Trelk Lists/home.tvk");

    // Written as it is, this value would end the File line and open a [Settings] section of its
    // own. It is dropped whole, and the path saved before stays.
    SetMostRecentList("/tmp/evil\n[Settings]\nAutoSort=1.tvk");
    EXPECT_EQ(GetMostRecentList(), "/home/u/Trelk Lists/home.tvk") << "a path with a line break is not kept";
}

// A value no file can be named by is refused at once, not tried and reported with all its bytes.
TEST(MostRecentList, APathFromPathMaxOnIsAbsent) {
    ProfileFolder folder;
    // The slash and PATH_MAX - 2 letters make PATH_MAX - 1 characters, the longest path that still
    // leaves room for the ending NUL. One letter more must read as empty.
    const std::string longest = "/" + std::string(PATH_MAX - 2, 'a');
    for (const std::string& path : {longest, longest + "a", "/" + std::string(1 << 20, 'a')}) {
        folder.Write("[Most Recent Trelk List]\nFile=" + path + "\n");
        EXPECT_EQ(GetMostRecentList().size(), path.size() < PATH_MAX ? path.size() : 0) << path.size();
    }
}

TEST(WindowPosition, RestoresSavedValuesOverTheCurrentRectangle) {
    ProfileFolder folder;
    const WindowRect current{10, 20, 650, 500};
    EXPECT_EQ(RestoreWindowPosition(current), current);

    // The rectangle is given by its edges but stored as a size: 900 - 100 is Width=800 and 650 -
    // 50 is Height=600.
    SaveWindowPosition({100, 50, 900, 650}, false, false);
    EXPECT_EQ(ReadBytes(folder.Profile()), "[Window Position]\nLeft=100\nTop=50\nWidth=800\nHeight=600\n");
    EXPECT_EQ(RestoreWindowPosition(current), (WindowRect{100, 50, 900, 650}));

    SaveWindowPosition({0, 0, 1280, 1024}, false, true);
    SaveWindowPosition({0, 990, 160, 1014}, true, false);
    EXPECT_EQ(RestoreWindowPosition(current), (WindowRect{100, 50, 900, 650})) << "minimized or maximized: kept";
    // With the last argument false only the size is stored: 700 by 500 at the kept corner 100, 50
    // ends at 800, 550.
    SaveWindowPosition({0, 0, 700, 500}, false, false, false);
    EXPECT_EQ(RestoreWindowPosition(current), (WindowRect{100, 50, 800, 550})) << "no place known: the size alone";

    // Each missing key falls back to the current rectangle, whose width is 650 - 10 = 640 and
    // whose top is 20. So the right edge is -5 + 640 = 635 and the bottom 20 + 300 = 320.
    folder.Write("[Window Position]\nLeft=-5\nHeight=300\n");
    EXPECT_EQ(RestoreWindowPosition(current), (WindowRect{-5, 20, 635, 320}));
}

TEST(LowResources, WarnsOnceFromIdleEveryTimeFromCommandsAndAgainAfterRecovery) {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedResourceProbe probe;
    const FreeResources plenty{1u << 30, 80, 80, 80}, low{1u << 30, 80, 14, 80};
    struct Step { FreeResources figures; bool alwaysWarn; bool low; bool warns; };
    // The opening step with plenty also clears a warned flag that an earlier test may have left
    // set.
    const Step steps[] = {
        {plenty, false, false, false},
        {low, false, true, true},   // idle: first warning
        {low, false, true, false},  // idle: already warned
        {low, true, true, true},    // a command: every time
        {low, false, true, false},
        {plenty, false, false, false},  // recovered
        {low, false, true, true},       // low again: idle warns again
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        probe.Set(steps[i].figures);
        // Cleared before each check, so the ids belong to this step alone; after the loop the
        // boxes still hold the last step's warning.
        boxes.Clear();
        EXPECT_EQ(CheckLowResources(steps[i].alwaysWarn), steps[i].low) << "step " << i;
        EXPECT_EQ(boxes.Ids(), steps[i].warns ? std::vector<unsigned>{1033} : std::vector<unsigned>{}) << "step " << i;
    }
    EXPECT_EQ(boxes.Requests().at(0).icon, platform::MessageIcon::Stop);
    EXPECT_EQ(boxes.Requests().at(0).buttons, platform::MessageButtons::Ok);
}

TEST(LowResources, EachThresholdCounts) {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedResourceProbe probe;
    struct Case { FreeResources figures; bool low; };
    // The limits themselves are not low: 20480 bytes and 15 percent pass, while 20479 bytes or 14
    // percent in any one figure is enough to be low.
    const Case cases[] = {
        {{20480, 15, 15, 15}, false}, {{20479, 100, 100, 100}, true}, {{1u << 20, 14, 100, 100}, true},
        {{1u << 20, 100, 14, 100}, true}, {{1u << 20, 100, 100, 14}, true},
    };
    for (const auto& c : cases) {
        probe.Set(c.figures);
        EXPECT_EQ(CheckLowResources(true), c.low) << c.figures.freeMemoryBytes << " " << c.figures.systemPercent << " "
                                                  << c.figures.graphicsPercent << " " << c.figures.userPercent;
    }
}

TEST(AppSettings, LoadDefaultsThenKeepValuesAsReadAndWriteThemBack) {
    ProfileFolder folder;
    TarvikAppSettings& s = AppSettings();
    // Values unlike the defaults 1, 0, 0, so the check shows that loading from an absent profile
    // sets all three.
    s = {0, 1, 2};
    LoadSettings();
    EXPECT_EQ((std::vector<int>{s.m_bConfirmDelete, s.m_bAutoSort, s.m_nDefSortKey}), (std::vector<int>{1, 0, 0}));

    folder.Write("; mine\n[Settings]\nDefSortKey=5\nAutoSort=1\nConfirmDelete=0\nPreviewPages=2\n");
    LoadSettings();
    EXPECT_EQ((std::vector<int>{s.m_bConfirmDelete, s.m_bAutoSort, s.m_nDefSortKey}), (std::vector<int>{0, 1, 5}));
    SaveSettings();
    EXPECT_EQ(ReadBytes(folder.Profile()),
              "; mine\n[Settings]\nDefSortKey=5\nAutoSort=1\nConfirmDelete=0\nPreviewPages=2\n");

    // The save changes values in place: the comment line, the order of keys and the unrelated
    // PreviewPages stay as they were.
    s = {1, 0, 2};
    SaveSettings();
    EXPECT_EQ(ReadBytes(folder.Profile()),
              "; mine\n[Settings]\nDefSortKey=2\nAutoSort=0\nConfirmDelete=1\nPreviewPages=2\n");
    s = {};
}

TEST(AppSettings, SaveWritesTheThreeKeysInOrderIntoANewProfile) {
    ProfileFolder folder;
    AppSettings() = {};
    SaveSettings();
    EXPECT_EQ(ReadBytes(folder.Profile()), "[Settings]\nConfirmDelete=1\nAutoSort=0\nDefSortKey=0\n");
}
