// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/exceptions.h"

#include <cerrno>

namespace platform {

// Sorts an errno value into the coarser causes that FileException carries. FromErrno stores the
// raw number beside the result, so errors that share a cause, such as EACCES and EROFS, can still
// be told apart through m_osError.
int FileException::CauseFromErrno(int err) {
    switch (err) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: case EINVAL: return badPath;
    case EMFILE: case ENFILE: return tooManyOpenFiles;
    case EACCES: case EPERM: case EROFS: case EISDIR: case ETXTBSY: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return sharingViolation;
    case ENOSPC: case EDQUOT: case EFBIG: return diskFull;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case EDEADLK: case ENOLCK: return lockViolation;
    default: return generic;
    }
}

}  // namespace platform
