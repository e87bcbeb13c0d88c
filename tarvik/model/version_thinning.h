// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Which earlier versions of lists to let go: everything of the last hour stays, then one an hour
// for a day, one a day for a month and one a week after that, all within a total size; the
// newest version of each list always stays.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

// 256 MiB: 37 versions of the largest list a file holds (6.9 MB), thousands of a usual one.
constexpr uint64_t kVersionStoreBytes = uint64_t(256) << 20;

struct KeptVersion {
    int list;          // versions of one list share the number
    std::time_t time;  // when it was replaced
    uint64_t size;
};

// Indexes into versions of the ones to remove. Each list's versions come newest first; an hour,
// day or week is a span of the calendar (in UTC), of which the newest version stays.
std::vector<size_t> VersionsToThin(const std::vector<KeptVersion>& versions, std::time_t now,
                                   uint64_t totalBytes = kVersionStoreBytes);
