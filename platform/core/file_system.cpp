// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/file_system.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {
// Passes each file operation straight to the matching system call, and lets one process-wide
// pointer replace the whole set. Callers ask Files() for the current object, so a replacement
// takes effect from the next such request. The pointer is not owned: whoever installs an object
// keeps it alive until another one, or null, is set.
FileSystem* g_files = nullptr;
}

int FileSystem::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileSystem::Read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }
ssize_t FileSystem::Write(int fd, const void* buffer, size_t size) { return ::write(fd, buffer, size); }
int FileSystem::Stat(int fd, struct stat* st) { return ::fstat(fd, st); }
// Follows symbolic links, so a dangling link reports ENOENT.
int FileSystem::StatPath(const char* path, struct stat* st) { return ::stat(path, st); }
int FileSystem::Access(const char* path, int mode) { return ::access(path, mode); }
int FileSystem::ChangeMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int FileSystem::Sync(int fd) { return ::fsync(fd); }
int FileSystem::Close(int fd) { return ::close(fd); }
int FileSystem::Rename(const char* from, const char* to) { return std::rename(from, to); }
int FileSystem::Unlink(const char* path) { return ::unlink(path); }
int FileSystem::MakeDirectory(const char* path, mode_t mode) { return ::mkdir(path, mode); }

FileSystem& Files() {
    static FileSystem real;
    return g_files ? *g_files : real;
}

// Null brings the real calls back.
void SetFileSystem(FileSystem* files) { g_files = files; }

}  // namespace platform
