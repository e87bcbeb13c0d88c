// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The saver's four settings, described once: where each lives in the profile, how a stored value
// is brought into range, and which control of the configuration dialog shows it.
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace oculix {

// Settings in memory, program-wide; Blinking is shared with the animation (eyes.h).
extern int16_t PWProtected, Speed, NumOculix;

constexpr unsigned IDS_SAVER_SECTION = 1007;  // "ScreenSaver.OCULIX" of "control.ini"

struct SaverSetting {
    int16_t* value;
    unsigned keyId;  // string resource of the profile key
    int16_t low, high;  // a stored value in this range is kept as read
    int16_t replacement;  // what a value out of range becomes; also a list's value when none is chosen
    int controlId;  // its control in dialog 2003
    unsigned firstChoiceId;  // a drop-down list of string resources from here; 0 for a check box
    int choiceCount;

    bool IsList() const { return firstChoiceId != 0; }
    int16_t Clamp(int stored) const {
        return stored < low || stored > high ? replacement : static_cast<int16_t>(stored);
    }
};

// An absent key reads as 0 for every setting.
constexpr int SETTING_ABSENT = 0;

// In the order in which they are written on OK.
extern const std::array<SaverSetting, 4> SAVER_SETTINGS;

// Sets MaxStep and TickInterval from the speed level.
void ApplySpeed();

// "$XDG_CONFIG_HOME/oculix/" and the profile's file name (string 1001).
std::string ControlIniPath();

// Makes LoadSaverSettings take value for a setting instead of the profile's, for this run.
void OverrideSetting(const int16_t& setting, int value);

// Reads the four settings from the saver's section, brings each into range and applies the speed.
void LoadSaverSettings();
// One setting as stored, read the way LoadSaverSettings reads it, leaving the one in memory alone.
int16_t ReadStoredSetting(const int16_t& setting);
// Writes all four settings, in table order, as unsigned decimal numbers.
void WriteSaverSettings();

}  // namespace oculix
