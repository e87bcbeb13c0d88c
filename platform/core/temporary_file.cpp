// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/core/file_io.h"
#include "platform/core/file_system.h"

namespace platform {
namespace {

std::string BaseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderWithSlash(const std::string& path) {
    std::string folder = FolderOf(path);
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string Prefix(const std::string& target) { return "." + BaseName(target) + ".tmp-"; }

// The writer's process id in a name "PREFIX" PID "-" N, or 0 when the name is not of that form.
pid_t WriterOf(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* rest = name.c_str() + prefix.size();
    char* end = nullptr;
    const long pid = std::strtol(rest, &end, 10);
    if (end == rest || *end != '-' || pid <= 0) return 0;
    const char* counter = end + 1;
    std::strtoul(counter, &end, 10);
    return end != counter && *end == '\0' ? static_cast<pid_t>(pid) : 0;
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Nobody holds the lock that a writer keeps on its temporary, so nobody writes it any more;
// this also covers a writer on another machine of a shared folder, whose process id means
// nothing here.
bool NobodyWrites(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool idle = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return idle;
}

}  // namespace

TemporaryFile::~TemporaryFile() {
    int saved = errno;
    if (m_fd >= 0) Files().Close(m_fd);
    if (!m_path.empty()) Files().Unlink(m_path.c_str());
    errno = saved;
}

TemporaryFile CreateTemporaryBeside(const std::string& target, mode_t mode) {
    static unsigned counter = 0;
    const std::string stem = FolderWithSlash(target) + Prefix(target) + std::to_string(::getpid()) + "-";
    for (unsigned attempt = 0;; ++attempt) {
        std::string name = stem + std::to_string(++counter);
        int fd = Files().Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);  // fresh file: nobody else can hold it
            return TemporaryFile(fd, std::move(name));  // a copy could fail with the file made
        }
        if (errno != EEXIST || attempt == 100) throw FileCreateException(FileException::CauseFromErrno(errno), errno);
    }
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = FolderWithSlash(target);
    const std::string prefix = Prefix(target);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return;  // the save itself will say what is wrong with the folder
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        const pid_t writer = WriterOf(name, prefix);
        if (writer == 0 || writer == ::getpid() || !ProcessIsGone(writer)) continue;
        const std::string path = folder + name;
        if (NobodyWrites(path)) ::unlink(path.c_str());
    }
}

}  // namespace platform
