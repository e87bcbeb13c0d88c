// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/file_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/content_hash.h"

namespace platform {
namespace {

FileRecord StatusOf(const struct stat& st) {
    FileRecord record;
    record.device = st.st_dev;
    record.inode = st.st_ino;
    record.size = st.st_size;
    record.modifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return record;
}

// The hash of what the descriptor reads to its end; false after a read error.
bool HashRest(int fd, uint64_t& hash) {
    ContentHash content;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        content.Add(std::string_view(buffer, static_cast<size_t>(n)));
    }
    hash = content.Value();
    return true;
}

}  // namespace

FileRecord RecordOf(const struct stat& st, std::string_view bytes) { return RecordOf(st, HashOf(bytes)); }

FileRecord RecordOf(const struct stat& st, uint64_t hash) {
    FileRecord record = StatusOf(st);
    record.hash = hash;
    return record;
}

FileChange CompareWithDisk(const FileRecord& record, const std::string& path, FileRecord* now) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileChange::Gone : FileChange::Changed;
    struct stat st {};
    FileChange change = FileChange::Changed;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        FileRecord current = StatusOf(st);
        // Timestamps are too coarse to tell two quick writes apart, so the bytes decide.
        const bool sameFile = current.device == record.device && current.inode == record.inode &&
                              current.size == record.size;
        if (HashRest(fd, current.hash) && sameFile && current.hash == record.hash) change = FileChange::None;
        if (now) *now = current;
    }
    ::close(fd);
    return change;
}

}  // namespace platform
