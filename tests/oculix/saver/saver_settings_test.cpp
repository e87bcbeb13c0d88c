// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/engine/saver_settings.h"

#include <sys/stat.h>

#include "oculix/engine/eyes.h"
#include "tests/oculix/saver/saver_test_support.h"

using namespace oculix;

namespace {

// Moves the settings between control.ini and the global variables PWProtected, Blinking, Speed and
// NumOculix, in both directions. Loading also sets MaxStep and TickInterval, which follow from the
// speed. The globals outlast a single test, so a test that checks them calls LoadSaverSettings
// first.
class SaverSettingsTest : public test::ControlIniTest {};

TEST_F(SaverSettingsTest, NoSectionGivesTheDefaults) {
    // A Speed in another section must not be picked up; otherwise the result would be 1 instead of
    // the default 5.
    WriteIni("[Other]\nSpeed=1\n");
    LoadSaverSettings();
    EXPECT_EQ(PWProtected, 0);
    EXPECT_EQ(Blinking, 0);
    EXPECT_EQ(Speed, 5);
    EXPECT_EQ(NumOculix, 3);
    EXPECT_EQ(MaxStep, 11);
    EXPECT_EQ(TickInterval, 80);
}

TEST_F(SaverSettingsTest, StoredValuesAreBroughtIntoRange) {
    struct Case { const char* stored; int16_t pw, blinking, speed, num; };
    // A bad Speed or NumOculix falls back to its default, not to the nearest limit: Speed=0 gives
    // 5, not 1. Blinking is reduced to 0 or 1, but PWProtected keeps its number. The cut to 16
    // bits comes before the range check: 65539 - 65536 = 3 is a valid speed, and -65535 + 65536 =
    // 1 is too.
    const Case cases[] = {
        {"PWProtected=1\nBlinking=1\nSpeed=1\nNumOculix=9", 1, 1, 1, 9},
        {"Blinking=7\nSpeed=9\nNumOculix=0", 0, 1, 5, 3},
        {"Blinking=-1\nSpeed=0\nNumOculix=10", 0, 1, 5, 3},
        {"PWProtected=5\nSpeed=-3\nNumOculix=-1", 5, 0, 5, 3},
        {"Blinking=x\nSpeed=2abc\nNumOculix=4", 0, 0, 2, 4},
        // 16 bits each: the low 16 bits of a larger number.
        {"PWProtected=65536\nBlinking=65537\nSpeed=65539\nNumOculix=65545", 0, 1, 3, 9},
        {"PWProtected=70000\nSpeed=-65535", 4464, 0, 1, 3},
    };
    for (const auto& c : cases) {
        WriteIni(std::string("[ScreenSaver.OCULIX]\n") + c.stored + "\n");
        LoadSaverSettings();
        EXPECT_EQ(PWProtected, c.pw) << c.stored;
        EXPECT_EQ(Blinking, c.blinking) << c.stored;
        EXPECT_EQ(Speed, c.speed) << c.stored;
        EXPECT_EQ(NumOculix, c.num) << c.stored;
    }
    WriteIni("[ScreenSaver.OCULIX]\nSpeed=1\n");
    LoadSaverSettings();
    // A lower speed means smaller steps and longer pauses: 3 and 150 at Speed 1, against 11 and 80
    // at Speed 5.
    EXPECT_EQ(MaxStep, 3);
    EXPECT_EQ(TickInterval, 150);
}

TEST_F(SaverSettingsTest, WritingStoresAllFourInOrderAndKeepsTheRest) {
    WriteIni("; mine\n[ScreenSaver]\nPassword=kept\n");
    // Assigned without loading first, so the values in the file can only come from these globals.
    PWProtected = 0, Blinking = 1, Speed = 4, NumOculix = 9;
    WriteSaverSettings();
    const std::string ini = ReadIni();
    EXPECT_NE(ini.find("; mine"), std::string::npos);
    EXPECT_NE(ini.find("Password=kept"), std::string::npos);
    EXPECT_NE(ini.find("[ScreenSaver.OCULIX]\nPWProtected=0\nBlinking=1\nSpeed=4\nNumOculix=9\n"), std::string::npos)
        << ini;
}

TEST_F(SaverSettingsTest, NewFileIsPrivate) {
    // The fixture has removed control.ini, so this call has to create it and choose its mode.
    WriteSaverSettings();
    struct stat st {};
    ASSERT_EQ(stat(ControlIniPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
}

}  // namespace
