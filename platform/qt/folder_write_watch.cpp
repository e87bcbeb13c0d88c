// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/folder_write_watch.h"

#include <QFile>
#include <algorithm>
#include <sys/inotify.h>
#include <unistd.h>

namespace platform {

FolderWriteWatch::FolderWriteWatch(QObject* parent)
    : QObject(parent), m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Without inotify, files renamed into place, added and removed are still seen.
    if (m_fd < 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &FolderWriteWatch::OnReadable);
}

FolderWriteWatch::~FolderWriteWatch() {
    m_notifier.reset();
    if (m_fd >= 0) ::close(m_fd);
}

void FolderWriteWatch::SetFolders(const QStringList& folders) {
    if (m_fd < 0) return;
    for (auto it = m_watches.begin(); it != m_watches.end();) {
        if (folders.contains(it->first)) {
            ++it;
            continue;
        }
        const int watch = it->second;
        it = m_watches.erase(it);
        // Two names of one folder share its watch.
        if (std::none_of(m_watches.begin(), m_watches.end(), [&](const auto& w) { return w.second == watch; }))
            inotify_rm_watch(m_fd, watch);
    }
    for (const QString& folder : folders)
        if (!m_watches.count(folder)) {
            const int watch = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CLOSE_WRITE | IN_ONLYDIR);
            if (watch >= 0) m_watches[folder] = watch;
        }
}

void FolderWriteWatch::OnReadable() {
    alignas(inotify_event) char buffer[8192];
    bool written = false;
    for (ssize_t length; (length = ::read(m_fd, buffer, sizeof buffer)) > 0;)
        for (const char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_CLOSE_WRITE) written = true;
            // A folder removed ends its watch; it is watched again if it comes back.
            if (event->mask & IN_IGNORED) Forget(event->wd);
            at += sizeof(inotify_event) + event->len;
        }
    if (written) emit FileWritten();
}

void FolderWriteWatch::Forget(int watch) {
    std::erase_if(m_watches, [&](const auto& w) { return w.second == watch; });
}

}  // namespace platform
