// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What a document knows about the file it last read or wrote, so that it can tell later whether
// another program has changed that file since.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct FileRecord {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modifiedNs = 0;
    uint64_t hash = 0;  // of the bytes read or written
};

// The record of a file with this status that holds these bytes.
FileRecord RecordOf(const struct stat& st, std::string_view bytes);
// The same with the bytes' hash already worked out.
FileRecord RecordOf(const struct stat& st, uint64_t hash);

enum class FileChange {
    None,     // the same file with the same bytes (a touch alone changes nothing)
    Changed,  // another file renamed over it, other bytes, or a file that cannot be read
    Gone,     // nothing at the path any more
};

// Compares the record with the file now at path; now, when given, gets the record of that file
// (unset after Gone).
FileChange CompareWithDisk(const FileRecord& record, const std::string& path, FileRecord* now = nullptr);

}  // namespace platform
