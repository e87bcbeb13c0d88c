// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The few system calls that reading and replacing files go through, so that a test can make any
// one of them fail. Each returns what the call it stands for returns, with errno set on failure.
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, size_t size);
    virtual ssize_t Write(int fd, const void* buffer, size_t size);
    virtual int Stat(int fd, struct stat* st);
    virtual int StatPath(const char* path, struct stat* st);
    virtual int Access(const char* path, int mode);
    virtual int ChangeMode(int fd, mode_t mode);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    virtual int MakeDirectory(const char* path, mode_t mode);
};

// The installed file system; the real one when none is installed.
FileSystem& Files();
void SetFileSystem(FileSystem* files);

}  // namespace platform
