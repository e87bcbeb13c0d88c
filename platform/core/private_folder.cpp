// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/core/exceptions.h"
#include "platform/core/file_io.h"

namespace platform {

// Either vets a folder, throwing at the first step that fails, or resolves a path, falling back to
// an absolute one when a FileException stops that.
std::string PrivateFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) throw FileException::FromErrno(errno);
    struct stat st {};
    // lstat does not follow links, so a link fails the folder test below even when it leads to a
    // folder of this user.
    if (::lstat(folder.c_str(), &st) != 0) throw FileException::FromErrno(errno);
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) throw FileException::FromErrno(EPERM);
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) throw FileException::FromErrno(errno);
    return folder;
}

std::string RealPathOf(const std::string& path) {
    try {
        return SaveTargetOf(path);
    } catch (const FileException&) {
        std::error_code error;
        auto absolute = std::filesystem::absolute(path, error);
        return error ? path : absolute.lexically_normal().string();
    }
}

}  // namespace platform
