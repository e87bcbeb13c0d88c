// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/edit_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <thread>

#include "platform/core/content_hash.h"
#include "platform/core/cp1252.h"
#include "platform/core/exceptions.h"
#include "platform/core/file_io.h"
#include "platform/core/message_box.h"
#include "platform/core/private_folder.h"
#include "platform/core/runtime_folder.h"
#include "platform/core/string_table.h"

namespace platform {
namespace {

// Maps a document's path to a lock file in a private folder and holds an exclusive flock on it
// while an EditLock lives. The constructor records a failed open in m_error and a won lock in
// m_locked, so a caller checks Locked() before editing.
constexpr unsigned IDS_FILE_BEING_EDITED = 61741;
constexpr unsigned IDS_FILE_CANNOT_LOCK = 61742;

}  // namespace

std::string EditLockFileOf(const std::string& path) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.lock", static_cast<unsigned long long>(HashOf(RealPathOf(path))));
    return PrivateFolder(UserRuntimeFolder() + "/tarvik-lists") + "/" + name;
}

EditLock::EditLock(const std::string& path, std::chrono::milliseconds wait) {
    try {
        // Without O_CLOEXEC a program started meanwhile would inherit the descriptor and could
        // keep the lock after the destructor closes it here.
        m_fd = ::open(EditLockFileOf(path).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0) m_error = errno;
    } catch (const FileException& e) {
        // Zero in m_error stands for a lock held elsewhere, so a failure without an errno becomes
        // EPERM.
        m_error = e.m_osError ? e.m_osError : EPERM;
    }
    if (m_fd < 0) return;
    // Polled rather than blocked on, so that the wait has an end.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Trying before looking at the clock gives even a zero wait one attempt.
    while (!(m_locked = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0)) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

EditLock::~EditLock() {
    // The file itself stays: unlinking it would let two edits lock different files under one name.
    if (m_fd >= 0) ::close(m_fd);  // closing lets the lock go
}

void EditLock::ReportFailure(const std::string& path) const {
    const unsigned id = m_error ? IDS_FILE_CANNOT_LOCK : IDS_FILE_BEING_EDITED;
    ShowMessageText(FormatString(id, Utf8ToCp1252ForDisplay(path)), MessageButtons::Ok, MessageIcon::Exclamation, id);
}

}  // namespace platform
