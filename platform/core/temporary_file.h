// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The hidden temporary file that a save writes beside its target before renaming it over it.
#include <functional>
#include <string>
#include <sys/types.h>

namespace platform {

// Closes its descriptor and removes the file unless told otherwise; keeps errno as it was.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    int fd() const { return m_fd; }
    const std::string& path() const { return m_path; }
    void Closed() { m_fd = -1; }
    void Renamed() { m_path.clear(); }

private:
    int m_fd;
    std::string m_path;
};

// A new file ".NAME.tmp-PID-RANDOM" in the target's folder, made as mkstemp makes one (a name
// nobody can guess, never through a link or over a file that is there), locked by this process
// while it is open, so that RemoveStaleTemporaries can tell it is still being written. Throws
// FileCreateException.
TemporaryFile CreateTemporaryBeside(const std::string& target, mode_t mode);

// Removes the temporaries of target that a process which is gone left behind (a save killed
// part way). Temporaries of other files, and of writers still running, stay.
void RemoveStaleTemporaries(const std::string& target);
// The same for every file of the folder whose name ofTarget accepts, in one pass over the folder.
void RemoveStaleTemporariesIn(const std::string& folder, const std::function<bool(const std::string&)>& ofTarget);

}  // namespace platform
