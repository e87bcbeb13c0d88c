// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/file_io.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/file_system.h"

namespace platform {
namespace {

[[noreturn]] void ThrowErrno() { throw FileException::FromErrno(errno); }

// Closes a descriptor and removes a temporary file unless released; keeps errno as it was.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
    ~TemporaryFile() {
        int saved = errno;
        if (m_fd >= 0) Files().Close(m_fd);
        if (!m_path.empty()) Files().Unlink(m_path.c_str());
        errno = saved;
    }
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

std::string ResolveLink(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string BaseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryName(const std::string& path) {
    static unsigned counter = 0;
    std::string folder = FolderOf(path);
    if (folder.back() != '/') folder += '/';
    return folder + "." + BaseName(path) + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(++counter);
}

TemporaryFile CreateTemporary(const std::string& path, mode_t mode) {
    for (unsigned attempt = 0;; ++attempt) {
        std::string name = TemporaryName(path);
        int fd = Files().Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return TemporaryFile(fd, std::move(name));  // a copy could fail with the file made
        if (errno != EEXIST || attempt == 100) throw FileCreateException(FileException::CauseFromErrno(errno), errno);
    }
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = Files().Write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno();
        if (n == 0) throw FileException::FromErrno(ENOSPC);
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void SyncFolder(const std::string& folder) {
    // The rename is already done: a folder that cannot be synced does not undo the save.
    int fd = Files().Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    Files().Sync(fd);
    Files().Close(fd);
}

}  // namespace

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ReadWholeFile(const std::string& path) {
    // Non-blocking so that a named pipe cannot hang the program at open.
    int fd = Files().Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0) ThrowErrno();
    TemporaryFile guard(fd, {});
    struct stat st {};
    if (Files().Stat(fd, &st) != 0) ThrowErrno();
    if (S_ISDIR(st.st_mode)) throw FileException::FromErrno(EISDIR);
    if (!S_ISREG(st.st_mode)) throw FileException::FromErrno(EINVAL);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = Files().Read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno();
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

void WriteFileAtomically(const std::string& requestedPath, std::string_view bytes, mode_t newFileMode,
                         ExistingMode existing) {
    const std::string path = ResolveLink(requestedPath);
    const std::string folder = FolderOf(path);  // taken now: after the rename nothing may fail
    struct stat old {};
    bool exists = Files().StatPath(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) throw FileCreateException(FileException::CauseFromErrno(errno), errno);
    if (exists && S_ISDIR(old.st_mode)) throw FileCreateException(FileException::accessDenied, EISDIR);
    // Renaming would replace a file we may not write; refuse as writing in place would.
    if (exists && Files().Access(path.c_str(), W_OK) != 0)
        throw FileCreateException(FileException::CauseFromErrno(errno), errno);

    TemporaryFile temp = CreateTemporary(path, exists ? S_IRUSR | S_IWUSR : newFileMode);
    if (exists && Files().ChangeMode(temp.fd(), existing == ExistingMode::Keep ? old.st_mode & 07777 : newFileMode) != 0)
        ThrowErrno();
    WriteAll(temp.fd(), bytes);
    if (Files().Sync(temp.fd()) != 0) ThrowErrno();
    int fd = temp.fd();
    temp.Closed();
    if (Files().Close(fd) != 0) ThrowErrno();
    if (Files().Rename(temp.path().c_str(), path.c_str()) != 0) ThrowErrno();
    temp.Renamed();
    SyncFolder(folder);
}

void CreateFolders(const std::string& folder, mode_t mode) {
    struct stat st {};
    if (folder.empty() || Files().StatPath(folder.c_str(), &st) == 0) return;
    std::string parent = FolderOf(folder);
    if (parent != folder) CreateFolders(parent, mode);
    if (Files().MakeDirectory(folder.c_str(), mode) != 0 && errno != EEXIST) ThrowErrno();
}

}  // namespace platform
