// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The failure kinds that operations throw and the error report tells apart.
// Out of memory is std::bad_alloc itself; MemoryException exists for code that must throw one.
#include <exception>
#include <new>

namespace platform {

class Exception : public std::exception {
public:
    const char* what() const noexcept override { return "exception"; }
};

// A failure the user was already told about (a refused data exchange): nothing more is shown.
class UserException : public Exception {};

class MemoryException : public Exception {};
class NotSupportedException : public Exception {};
class ResourceException : public Exception {};

class ArchiveException : public Exception {
public:
    enum Cause { none = 0, generic = 1, readOnly = 2, endOfFile = 3, writeOnly = 4, badIndex = 5, badClass = 6,
                 badSchema = 7 };
    explicit ArchiveException(int cause) : m_cause(cause) {}
    const char* what() const noexcept override { return "archive exception"; }
    int m_cause;
};

class FileException : public Exception {
public:
    enum Cause { none = 0, generic = 1, fileNotFound = 2, badPath = 3, tooManyOpenFiles = 4, accessDenied = 5,
                 invalidFile = 6, removeCurrentDir = 7, directoryFull = 8, badSeek = 9, hardIO = 10,
                 sharingViolation = 11, lockViolation = 12, diskFull = 13, endOfFile = 14 };
    explicit FileException(int cause, int osError = 0) : m_cause(cause), m_osError(osError) {}
    const char* what() const noexcept override { return "file exception"; }
    // The cause that an errno value stands for.
    static int CauseFromErrno(int err);
    static FileException FromErrno(int err) { return FileException(CauseFromErrno(err), err); }
    int m_cause;
    int m_osError;
};

}  // namespace platform
