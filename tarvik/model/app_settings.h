// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The application's settings that documents read when they are created or opened, kept under
// "Settings" in Tarvik's profile.
#include <cstdint>

struct TarvikAppSettings {
    int16_t m_bConfirmDelete = 1;
    int16_t m_bAutoSort = 0;
    int16_t m_nDefSortKey = 0;
};

TarvikAppSettings& AppSettings();

// Reads the three keys into AppSettings(), each defaulting to its value after construction and
// taken as read, without a range check.
void LoadSettings();
// Writes the three keys, whether or not they changed.
void SaveSettings();
