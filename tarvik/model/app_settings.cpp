// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/app_settings.h"

#include "platform/core/profile.h"
#include "tarvik/model/app_profile.h"

namespace {
// Holds the process's one settings object and moves it to and from the profile. AppSettings
// creates it with its defaults on the first call; LoadSettings overwrites it in place, and changes
// made through the reference reach the profile only when SaveSettings runs.
constexpr const char* kSection = "Settings";
}

TarvikAppSettings& AppSettings() {
    static TarvikAppSettings settings;
    return settings;
}

void LoadSettings() {
    const std::string ini = TarvikProfilePath();
    auto read = [&](const char* key, int16_t defaultValue) {
        // Narrowed to 16 bits: a returned 70000 would become 4464.
        return static_cast<int16_t>(platform::GetProfileInt(ini, kSection, key, defaultValue));
    };
    // A fresh object supplies the defaults, so loading again resets a missing key instead of
    // keeping its current value.
    const TarvikAppSettings defaults;
    TarvikAppSettings& s = AppSettings();
    s.m_bConfirmDelete = read("ConfirmDelete", defaults.m_bConfirmDelete);
    s.m_bAutoSort = read("AutoSort", defaults.m_bAutoSort);
    s.m_nDefSortKey = read("DefSortKey", defaults.m_nDefSortKey);
}

void SaveSettings() {
    const std::string ini = TarvikProfilePath();
    const TarvikAppSettings& s = AppSettings();
    platform::WriteProfileInt(ini, kSection, "ConfirmDelete", s.m_bConfirmDelete);
    platform::WriteProfileInt(ini, kSection, "AutoSort", s.m_bAutoSort);
    platform::WriteProfileInt(ini, kSection, "DefSortKey", s.m_nDefSortKey);
}
