// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The advisory lock that every edit of a document's file holds from reading it to replacing it,
// so that two programs editing one list at once never lose each other's work. The lock file lives
// in the user's runtime folder (or a private one of theirs where that cannot be used), named from the file's real path, so that nothing appears beside
// the list (a synced folder would carry it elsewhere) and every path to the file shares one lock.
#include <chrono>
#include <string>

namespace platform {

// How long an edit waits for another one to finish before it gives up.
constexpr std::chrono::milliseconds kEditLockWait{10000};

class EditLock {
public:
    // Waits up to wait for the lock on the file at path (which need not exist yet).
    explicit EditLock(const std::string& path, std::chrono::milliseconds wait = kEditLockWait);
    ~EditLock();
    EditLock(const EditLock&) = delete;
    EditLock& operator=(const EditLock&) = delete;

    bool Locked() const { return m_locked; }
    // Shows why the lock was not got, with the path for %1.
    void ReportFailure(const std::string& path) const;

private:
    int m_fd = -1;
    bool m_locked = false;
    int m_error = 0;  // errno of a lock file that could not be made; 0 when another edit held it
};

// The lock file for a list: RUNTIME/tarvik-lists/HASH.lock, RUNTIME being UserRuntimeFolder().
// Throws FileException when no folder of the user's alone can be had.
std::string EditLockFileOf(const std::string& path);

}  // namespace platform
