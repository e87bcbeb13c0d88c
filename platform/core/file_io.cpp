// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/file_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/core/content_hash.h"
#include "platform/core/file_system.h"
#include "platform/core/temporary_file.h"

namespace platform {
namespace {

[[noreturn]] void ThrowErrno() { throw FileException::FromErrno(errno); }

// A refusal while finding what to write: the file is not made.
[[noreturn]] void RefuseCreating(int error) {
    throw FileCreateException(FileException::CauseFromErrno(error), error);
}

std::string BaseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// Where a dangling link points, relative to the link's folder when the link is relative.
std::string LinkTarget(const std::string& link) {
    char target[PATH_MAX];
    ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    if (n < 0) RefuseCreating(errno);
    target[n] = '\0';
    if (target[0] == '/') return target;
    std::string folder = FolderOf(link);
    return (folder.back() == '/' ? folder : folder + '/') + target;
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

std::string AbsolutePath(const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string SaveTargetOf(const std::string& requested) {
    std::string path = requested;
    for (int links = 0; links < 40; ++links) {
        if (std::string real = RealPath(path); !real.empty()) return real;
        if (errno != ENOENT) RefuseCreating(errno);
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            path = LinkTarget(path);
            continue;
        }
        // A file still to be made: its folder must exist, or it would be made somewhere else.
        std::string folder = RealPath(FolderOf(path));
        if (folder.empty()) RefuseCreating(errno);
        return (folder == "/" ? folder : folder + '/') + BaseName(path);
    }
    RefuseCreating(ELOOP);
}

bool ExceedsPathMax(std::string_view path) { return path.size() >= PATH_MAX; }

std::string ReadWholeFile(const std::string& path, FileRecord* record) { return ReadFileStart(path, SIZE_MAX, record); }

namespace {
// Non-blocking so that a named pipe cannot hang the program at open.
int OpenForReading(const std::string& path) {
    int fd = Files().Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0) ThrowErrno();
    return fd;
}

void RefuseAllButRegular(int fd, struct stat& st) {
    if (Files().Stat(fd, &st) != 0) ThrowErrno();
    if (S_ISDIR(st.st_mode)) throw FileException::FromErrno(EISDIR);
    if (!S_ISREG(st.st_mode)) throw FileException::FromErrno(EINVAL);
}

// Taken after reading: a writer at work meanwhile leaves a status that no longer matches.
void StatAfterReading(int fd, struct stat& st) {
    if (Files().Stat(fd, &st) != 0) ThrowErrno();
}
}  // namespace

std::string ReadFileStart(const std::string& path, size_t maxBytes, FileRecord* record) {
    TemporaryFile file(OpenForReading(path), {});
    struct stat st {};
    RefuseAllButRegular(file.fd(), st);
    std::string bytes;
    bytes.reserve(std::min(static_cast<size_t>(st.st_size), maxBytes));
    char buffer[65536];
    while (bytes.size() < maxBytes) {
        ssize_t n = Files().Read(file.fd(), buffer, std::min(sizeof buffer, maxBytes - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno();
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    if (record) {
        StatAfterReading(file.fd(), st);
        *record = RecordOf(st, bytes);
    }
    return bytes;
}

void ReadFileInPieces(const std::string& path, const std::function<void(const ReadMore& more, size_t sizeAtOpening)>& consume,
                      FileRecord* record) {
    TemporaryFile file(OpenForReading(path), {});
    struct stat st {};
    RefuseAllButRegular(file.fd(), st);
    ContentHash hash;
    const ReadMore more = [&](uint8_t* into, size_t size) -> size_t {
        for (;;) {
            const ssize_t n = Files().Read(file.fd(), into, size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ThrowErrno();
            if (record) hash.Add(std::string_view(reinterpret_cast<const char*>(into), static_cast<size_t>(n)));
            return static_cast<size_t>(n);
        }
    };
    consume(more, static_cast<size_t>(st.st_size));
    if (!record) return;
    uint8_t rest[65536];
    while (more(rest, sizeof rest) != 0) {
    }
    StatAfterReading(file.fd(), st);
    *record = RecordOf(st, hash.Value());
}

void WriteFileAtomically(const std::string& requestedPath, std::string_view bytes, mode_t newFileMode,
                         ExistingMode existing, const FileRecord* expected, FileRecord* written,
                         const ReplaceHook& beforeReplacing) {
    const std::string path = SaveTargetOf(requestedPath);
    const std::string folder = FolderOf(path);  // taken now: after the rename nothing may fail
    struct stat old {};
    bool exists = Files().StatPath(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) RefuseCreating(errno);
    if (exists && S_ISDIR(old.st_mode)) throw FileCreateException(FileException::accessDenied, EISDIR);
    // A device, a pipe or a socket is no list: renaming a file over it would destroy it.
    if (exists && !S_ISREG(old.st_mode)) throw NotRegularFileException(FileException::invalidFile, EINVAL);
    // Renaming would replace a file we may not write; refuse as writing in place would.
    if (exists && Files().Access(path.c_str(), W_OK) != 0) RefuseCreating(errno);

    RemoveStaleTemporaries(path);
    TemporaryFile temp = CreateTemporaryBeside(path, exists ? S_IRUSR | S_IWUSR : newFileMode);
    if (exists && Files().ChangeMode(temp.fd(), existing == ExistingMode::Keep ? old.st_mode & 07777 : newFileMode) != 0)
        ThrowErrno();
    WriteAll(temp.fd(), bytes);
    if (Files().Sync(temp.fd()) != 0) ThrowErrno();
    struct stat st {};
    if (written && Files().Stat(temp.fd(), &st) != 0) ThrowErrno();
    const FileRecord record = written ? RecordOf(st, bytes) : FileRecord{};
    int fd = temp.fd();
    temp.Closed();
    if (Files().Close(fd) != 0) ThrowErrno();
    // As close to the rename as it can be: what another program writes after this is lost.
    if (expected && CompareWithDisk(*expected, path) == FileChange::Changed)
        throw FileChangedException(FileException::accessDenied);
    if (exists && beforeReplacing) beforeReplacing(path, expected);
    if (Files().Rename(temp.path().c_str(), path.c_str()) != 0) ThrowErrno();
    temp.Renamed();
    if (written) *written = record;
    SyncFolder(folder);
}

void ReplaceFileUnsynced(const std::string& path, std::string_view bytes, mode_t newFileMode) {
    TemporaryFile temp = CreateTemporaryBeside(path, newFileMode);
    WriteAll(temp.fd(), bytes);
    const int fd = temp.fd();
    temp.Closed();
    if (Files().Close(fd) != 0) ThrowErrno();
    if (Files().Rename(temp.path().c_str(), path.c_str()) != 0) ThrowErrno();
    temp.Renamed();
}

void CreateFolders(const std::string& folder, mode_t mode) {
    struct stat st {};
    if (folder.empty() || Files().StatPath(folder.c_str(), &st) == 0) return;
    std::string parent = FolderOf(folder);
    if (parent != folder) CreateFolders(parent, mode);
    if (Files().MakeDirectory(folder.c_str(), mode) != 0 && errno != EEXIST) ThrowErrno();
}

}  // namespace platform
