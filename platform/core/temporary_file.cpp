// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>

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

constexpr std::string_view kMarker = ".tmp-";

std::string Prefix(const std::string& target) { return "." + BaseName(target) + std::string(kMarker); }

// Letters and digits as mkstemp uses, more of them: nobody can guess the name to plant a link
// there first.
std::string RandomPart() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[12];
    size_t have = 0;
    while (have < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + have, sizeof bytes - have, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw FileCreateException(FileException::CauseFromErrno(errno), errno);
        have += static_cast<size_t>(n);
    }
    std::string part;
    for (unsigned char byte : bytes) part += kAlphabet[byte % (sizeof kAlphabet - 1)];
    return part;
}

// The writer's process id in a name "." TARGET ".tmp-" PID "-" LETTERS (or without "-" LETTERS,
// as older versions named them), or 0 when the name is not of that form; target gets TARGET.
pid_t WriterOf(const std::string& name, std::string& target) {
    const size_t marker = name.rfind(kMarker);
    if (name.empty() || name[0] != '.' || marker == std::string::npos || marker < 2) return 0;
    const char* rest = name.c_str() + marker + kMarker.size();
    char* end = nullptr;
    const long pid = std::strtol(rest, &end, 10);
    if (end == rest || pid <= 0 || !std::isdigit(static_cast<unsigned char>(*rest))) return 0;
    if (*end == '-') {
        if (*++end == '\0') return 0;
        for (; *end; ++end)
            if (!std::isalnum(static_cast<unsigned char>(*end))) return 0;
    }
    if (*end != '\0') return 0;
    target = name.substr(1, marker - 1);
    return static_cast<pid_t>(pid);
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
    const std::string stem = FolderWithSlash(target) + Prefix(target) + std::to_string(::getpid()) + "-";
    for (unsigned attempt = 0;; ++attempt) {
        std::string name = stem + RandomPart();
        int fd = Files().Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);  // fresh file: nobody else can hold it
            return TemporaryFile(fd, std::move(name));  // a copy could fail with the file made
        }
        if (errno != EEXIST || attempt == 100) throw FileCreateException(FileException::CauseFromErrno(errno), errno);
    }
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::string name = BaseName(target);
    RemoveStaleTemporariesIn(FolderOf(target), [&](const std::string& of) { return of == name; });
}

void RemoveStaleTemporariesIn(const std::string& folder, const std::function<bool(const std::string&)>& ofTarget) {
    const std::string prefix = folder.back() == '/' ? folder : folder + '/';
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(prefix.c_str()), ::closedir);
    if (!dir) return;  // the save itself will say what is wrong with the folder
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        std::string target;
        const pid_t writer = WriterOf(name, target);
        if (writer == 0 || writer == ::getpid() || !ofTarget(target) || !ProcessIsGone(writer)) continue;
        const std::string path = prefix + name;
        if (NobodyWrites(path)) ::unlink(path.c_str());
    }
}

}  // namespace platform
