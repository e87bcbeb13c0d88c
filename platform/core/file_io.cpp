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
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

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

FileBytes::FileBytes(FileBytes&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
    return *this;
}

FileBytes::~FileBytes() {
    if (m_data) ::munmap(m_data, m_capacity);
}

void FileBytes::Reserve(size_t capacity) {
    capacity = std::max<size_t>(capacity, 1);
    void* data = m_data ? ::mremap(m_data, m_capacity, capacity, MREMAP_MAYMOVE)
                        : ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (data == MAP_FAILED) throw std::bad_alloc();
    m_data = static_cast<char*>(data);
    m_capacity = capacity;
}

FileBytes ReadWholeFileBytes(const std::string& path, struct stat& after) {
    TemporaryFile file(OpenForReading(path), {});
    RefuseAllButRegular(file.fd(), after);
    FileBytes bytes;
    // One byte more than the size, so that the end is seen without growing when the size held.
    bytes.Reserve(static_cast<size_t>(after.st_size) + 1);
    for (;;) {
        if (bytes.m_size == bytes.m_capacity) bytes.Reserve(bytes.m_capacity * 2);
        ssize_t n = Files().Read(file.fd(), bytes.m_data + bytes.m_size, bytes.m_capacity - bytes.m_size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno();
        if (n == 0) break;
        bytes.m_size += static_cast<size_t>(n);
    }
    StatAfterReading(file.fd(), after);
    return bytes;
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
