// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Private profile files: settings kept as "Key=Value" lines under "[Section]" headers.
// Reading never fails: a missing file, an unreadable one or a damaged line reads as absent.
// A write changes one line and keeps every other line, comment and section where it was; it
// creates the file and its folder when needed and replaces the file atomically.
// Profiles are small: of a larger file only the whole lines in its first PROFILE_READ_LIMIT bytes
// are read, the rest reads as absent, and writing to it is refused, since that would lose the rest.
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/core/file_io.h"

namespace platform {

constexpr size_t PROFILE_READ_LIMIT = 1024 * 1024;

// True when the file is larger than PROFILE_READ_LIMIT, so that writes to it are refused.
bool ProfileTooLarge(const std::string& path);

// The key's leading signed decimal integer; the default when the key is absent or does not start
// with one, or when the number does not fit.
int GetProfileInt(const std::string& path, std::string_view section, std::string_view key, int defaultValue);

std::string GetProfileString(const std::string& path, std::string_view section, std::string_view key,
                             std::string_view defaultValue = {});

// False, with the file untouched, when the value cannot be stored: a name or value that does not
// fit on one line, a file that exists but cannot be read or is larger than PROFILE_READ_LIMIT, or
// a failed write. newFileMode is the
// mode of a file that does not exist yet, and of one that does when existing is Replace; a new
// folder gets owner-only access.
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value, mode_t newFileMode = 0600,
                        ExistingMode existing = ExistingMode::Keep);
bool WriteProfileInt(const std::string& path, std::string_view section, std::string_view key, int value,
                     mode_t newFileMode = 0600);

}  // namespace platform
