// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/profile.h"

#include <cerrno>
#include <charconv>
#include <map>
#include <mutex>
#include <optional>

#include "platform/core/file_io.h"
#include "platform/core/file_system.h"
#include "platform/core/profile_text.h"

namespace platform {
namespace {

// Identifies one state of a file, so that a cached parse is reused until the file changes.
struct Stamp {
    dev_t device;
    ino_t inode;
    // Size and time alone could agree for two files; device and inode help tell a replacement from
    // the file before it.
    off_t size;
    long long modifiedNs;
    bool operator==(const Stamp&) const = default;
};

// Sets error to 0 on success and to errno on failure, which lets Load tell a missing file from one
// it cannot reach.
std::optional<Stamp> StampOf(const std::string& path, int& error) {
    struct stat st {};
    if (Files().StatPath(path.c_str(), &st) != 0) {
        error = errno;
        return std::nullopt;
    }
    error = 0;
    return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

struct CachedProfile {
    Stamp stamp;
    ProfileText text;
};

// Guards g_cache and the texts that Load's pointers lead to. Load does not lock, so its callers
// take the mutex first and hold it until they are done with the pointer.
std::mutex g_mutex;
std::map<std::string, CachedProfile> g_cache;

// As much of the file as is read: its whole lines within the limit.
std::string ReadProfileBytes(const std::string& path) {
    // The one byte beyond the limit tells a file of exactly 1048576 bytes, kept whole, from a
    // longer one, which is cut back to its last line break.
    std::string bytes = ReadFileStart(path, PROFILE_READ_LIMIT + 1);
    if (bytes.size() > PROFILE_READ_LIMIT) {
        bytes.resize(PROFILE_READ_LIMIT);
        bytes.resize(bytes.rfind('\n') + 1);  // no line break at all: nothing
    }
    return bytes;
}

// The file's current text, parsed once per state of the file: empty when the file does not exist,
// null when it exists but cannot be read.
const ProfileText* Load(const std::string& path) {
    static const ProfileText empty;
    int error = 0;
    // The stamp is taken before the bytes are read: if the file changes in between, the entry
    // carries the older stamp and the next call parses again.
    auto stamp = StampOf(path, error);
    if (!stamp) {
        g_cache.erase(path);
        return error == ENOENT || error == ENOTDIR ? &empty : nullptr;
    }
    auto cached = g_cache.find(path);
    if (cached != g_cache.end() && cached->second.stamp == *stamp) return &cached->second.text;
    try {
        ProfileText text(ReadProfileBytes(path));
        return &g_cache.insert_or_assign(path, CachedProfile{*stamp, std::move(text)}).first->second.text;
    } catch (const std::exception&) {
        g_cache.erase(path);
        return nullptr;
    }
}

std::optional<std::string> Lookup(const std::string& path, std::string_view section, std::string_view key) {
    std::lock_guard lock(g_mutex);
    const ProfileText* text = Load(path);
    return text ? text->Get(section, key) : std::nullopt;
}

}  // namespace

// Takes no lock and leaves the cache alone, so WriteProfileString can call it while holding
// g_mutex. A file that cannot be examined counts as not too large.
bool ProfileTooLarge(const std::string& path) {
    int error = 0;
    const auto stamp = StampOf(path, error);
    return stamp && static_cast<size_t>(stamp->size) > PROFILE_READ_LIMIT;
}

int GetProfileInt(const std::string& path, std::string_view section, std::string_view key, int defaultValue) {
    auto value = Lookup(path, section, key);
    if (!value) return defaultValue;
    std::string_view digits = *value;
    // from_chars takes a minus sign but no plus, so one plus is dropped: "+7" gives 7, while "+-7"
    // keeps it and gives the default. Text after the digits is ignored, so "12px" gives 12.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    int result = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    return ec == std::errc() ? result : defaultValue;
}

std::string GetProfileString(const std::string& path, std::string_view section, std::string_view key,
                             std::string_view defaultValue) {
    auto value = Lookup(path, section, key);
    return value ? *value : std::string(defaultValue);
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value, mode_t newFileMode, ExistingMode existing) {
    std::lock_guard lock(g_mutex);
    if (ProfileTooLarge(path)) return false;
    const ProfileText* current = Load(path);
    if (!current) return false;
    // The change is made on a copy, so that the cached text still matches the file when Set
    // refuses or the write fails.
    ProfileText text = *current;
    const std::string before = text.Bytes();
    if (!text.Set(section, key, value)) return false;
    const std::string after = text.Bytes();
    if (after == before) return true;
    try {
        CreateFolders(FolderOf(path), 0700);
        WriteFileAtomically(path, after, newFileMode, existing);
    } catch (const std::exception&) {
        return false;
    }
    int error = 0;
    // The new file has a new stamp; storing the text under it spares the next lookup a read and a
    // parse.
    if (auto stamp = StampOf(path, error)) g_cache.insert_or_assign(path, CachedProfile{*stamp, std::move(text)});
    return true;
}

bool WriteProfileInt(const std::string& path, std::string_view section, std::string_view key, int value,
                     mode_t newFileMode) {
    return WriteProfileString(path, section, key, std::to_string(value), newFileMode);
}

}  // namespace platform
