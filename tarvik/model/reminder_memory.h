// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Whether lists remind, and the day each last did, so that a list reminds once a day. The
// program keeps the day in its profile and tvk in its own state file, since tvk only reads the
// profile; both look at both, so a list that one has reminded of stays quiet in the other.
#include "tarvik/model/packed_date.h"

#include <string>

// "Reminders" under "Settings" in the profile: 0 turns reminders off; on when absent.
bool RemindersOn();
// tvk's state file.
std::string TvkReminderMemoryPath();

bool RemindedToday(const std::string& listPath, PackedDate today);
// False when the day could not be stored (the list then may remind again).
bool RecordReminder(const std::string& memoryPath, const std::string& listPath, PackedDate today);
