// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/most_recent_list.h"

#include "platform/core/file_io.h"
#include "platform/core/profile.h"
#include "tarvik/model/app_profile.h"

namespace {
constexpr const char* kSection = "Most Recent Trelk List";
constexpr const char* kKey = "File";
}  // namespace

std::string GetMostRecentList() {
    std::string path = platform::GetProfileString(TarvikProfilePath(), kSection, kKey);
    // No file has such a name; trying it would only show the whole value in a message.
    return platform::ExceedsPathMax(path) ? std::string() : path;
}

void SetMostRecentList(const std::string& path) {
    // A path the profile cannot hold (one with a line break) is simply not remembered.
    platform::WriteProfileString(TarvikProfilePath(), kSection, kKey, path);
}
