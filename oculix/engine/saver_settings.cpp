// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/engine/saver_settings.h"

#include "oculix/engine/animation_tables.h"
#include "oculix/engine/eyes.h"
#include "platform/core/profile.h"
#include "platform/core/string_table.h"

#include <cstdlib>
#include <optional>

namespace oculix {

// Speed and NumOculix are 1-based choices, not quantities: NumOculix 3 stands for EYE_COUNTS[2],
// which is 5 eyes.
int16_t PWProtected = 0, Speed = SPEED_LEVELS.size(), NumOculix = 3;

namespace {
// The full 16-bit range makes Clamp keep whatever number is stored.
constexpr int16_t ANY_LOW = std::numeric_limits<int16_t>::min();
constexpr int16_t ANY_HIGH = std::numeric_limits<int16_t>::max();
}  // namespace

const std::array<SaverSetting, 4> SAVER_SETTINGS{{
    {&PWProtected, 1000, ANY_LOW, ANY_HIGH, 0, 108, 0, 0},
    {&Blinking, 750, 0, 1, 1, 1001, 0, 0},
    {&Speed, 400, 1, SPEED_LEVELS.size(), SPEED_LEVELS.size(), 101, SPEED_LEVELS.front().textId,
     SPEED_LEVELS.size()},
    {&NumOculix, 500, 1, EYE_COUNTS.size(), 3, 106, 501, EYE_COUNTS.size()},
}};

// Speed must already be 1 to 5, since it is used directly as an index. Level 3 gives 7 pixels
// every 120 ms.
void ApplySpeed() {
    const SpeedLevel& level = SPEED_LEVELS[Speed - 1];
    MaxStep = level.maxStep;
    TickInterval = level.tickInterval;
}

std::string ControlIniPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // A relative or empty XDG_CONFIG_HOME is passed over in favour of .config under HOME.
    if (config && *config == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.config";
    }
    return base + "/oculix/" + platform::LoadString(1001);
}

namespace {
// Indexed like SAVER_SETTINGS; an empty entry leaves the choice to the profile.
std::array<std::optional<int>, SAVER_SETTINGS.size()> g_overrides;
}  // namespace

// The setting is recognised by its address, so pass the global itself; a copy matches no entry.
// The value is clamped and takes effect at the next LoadSaverSettings.
void OverrideSetting(const int16_t& setting, int value) {
    for (size_t i = 0; i < SAVER_SETTINGS.size(); ++i)
        if (SAVER_SETTINGS[i].value == &setting) g_overrides[i] = value;
}

namespace {
// A setting holds 16 bits: a larger stored number keeps its low 16 bits, as the profile read of the
// platform the settings were made for gave them.
int16_t ReadStored(const SaverSetting& setting) {
    const int stored = platform::GetProfileInt(ControlIniPath(), platform::LoadString(IDS_SAVER_SECTION),
                                               platform::LoadString(setting.keyId), SETTING_ABSENT);
    // For Speed, a stored 65539 becomes 3 and is kept, while 70000 becomes 4464 and is replaced by
    // 5.
    return setting.Clamp(static_cast<int16_t>(stored));
}
}  // namespace

// Overrides are not consulted here, and a variable outside the table gives SETTING_ABSENT.
int16_t ReadStoredSetting(const int16_t& setting) {
    for (const SaverSetting& entry : SAVER_SETTINGS)
        if (entry.value == &setting) return ReadStored(entry);
    return SETTING_ABSENT;
}

void LoadSaverSettings() {
    for (size_t i = 0; i < SAVER_SETTINGS.size(); ++i) {
        const SaverSetting& setting = SAVER_SETTINGS[i];
        *setting.value = g_overrides[i] ? setting.Clamp(*g_overrides[i]) : ReadStored(setting);
    }
    // Comes after the loop because it needs the clamped Speed.
    ApplySpeed();
}

// The unsigned form survives a round trip: -1 is written as 65535, which the cast in ReadStored
// turns back into -1.
void WriteSaverSettings() {
    const std::string path = ControlIniPath(), section = platform::LoadString(IDS_SAVER_SECTION);
    for (const SaverSetting& setting : SAVER_SETTINGS)
        platform::WriteProfileString(path, section, platform::LoadString(setting.keyId),
                                     std::to_string(static_cast<uint16_t>(*setting.value)));
}

}  // namespace oculix
