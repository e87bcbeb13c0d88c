// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The list that was opened or saved last, kept in the profile at once so that it survives a crash.
#include <string>

// Empty when none was recorded.
std::string GetMostRecentList();
void SetMostRecentList(const std::string& path);
