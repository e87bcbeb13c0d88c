// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/private_folder.h"

namespace platform {
namespace {

// A folder, links followed, that belongs to this user and that no one else may write into.
bool IsUsersOwn(const std::string& folder, mode_t othersMay) {
    struct stat st {};
    return !folder.empty() && folder[0] == '/' && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 077 & ~othersMay) == 0;
}

std::vector<std::string> CacheFolders() {
    std::vector<std::string> folders;
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) folders.emplace_back(cache);
    // Not $HOME: after su it may still be another user's.
    if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_dir) folders.push_back(std::string(user->pw_dir) + "/.cache");
    return folders;
}

}  // namespace

std::string UserRuntimeFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && IsUsersOwn(runtime, 0)) return runtime;
    for (const std::string& cache : CacheFolders()) {
        if (cache.empty() || cache[0] != '/') continue;
        ::mkdir(cache.c_str(), 0700);  // a fresh account may have none yet
        // Others may read a cache folder, as many are made, but not write it.
        if (!IsUsersOwn(cache, 055)) continue;
        try {
            return PrivateFolder(cache + "/tarvik-runtime");
        } catch (const FileException&) {
        }
    }
    throw FileException::FromErrno(EPERM);
}

}  // namespace platform
