// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/reminder_memory.h"

#include "platform/core/content_hash.h"
#include "platform/core/profile.h"
#include "tarvik/model/app_profile.h"

#include <cstdio>
#include <filesystem>

namespace {
// Remembers for each list the day it last reminded, as a key and a value in a profile section.
// RecordReminder writes the pair and RemindedToday compares the day as text, so both must build it
// with KeyOf and IsoDay. A new day no longer matches, so old entries need no clearing.
constexpr const char* kSection = "Reminded";

// Profile keys ignore case and cannot hold "=", so a list goes by a hash of its real path.
std::string KeyOf(const std::string& listPath) {
    std::error_code error;
    // Resolves symbolic links, so that two paths to one file share a key, and accepts a path that
    // does not exist; on an error the path is hashed as given.
    const std::filesystem::path real = std::filesystem::weakly_canonical(listPath, error);
    char key[24];
    std::snprintf(key, sizeof key, "List%016llx",
                  static_cast<unsigned long long>(platform::HashOf(error ? listPath : real.string())));
    return key;
}

std::string IsoDay(PackedDate day) {
    char text[16];
    // 7 May 1994 gives 1994-05-07.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<uint16_t>(DateYear(day)), DateMonth(day), DateDay(day));
    return text;
}
}  // namespace

bool RemindersOn() { return platform::GetProfileInt(TarvikProfilePath(), "Settings", "Reminders", 1) != 0; }

std::string TvkReminderMemoryPath() { return TvkStatePath("reminders.ini"); }

bool RemindedToday(const std::string& listPath, PackedDate today) {
    const std::string key = KeyOf(listPath), day = IsoDay(today);
    for (const std::string& memory : {TarvikProfilePath(), TvkReminderMemoryPath()})
        if (platform::GetProfileString(memory, kSection, key) == day) return true;
    return false;
}

bool RecordReminder(const std::string& memoryPath, const std::string& listPath, PackedDate today) {
    // Overwrites the list's earlier day.
    return platform::WriteProfileString(memoryPath, kSection, KeyOf(listPath), IsoDay(today));
}
