// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Tells when a file in one of the watched folders was written and closed. QFileSystemWatcher
// tells of a folder's entries coming and going, but not of a file in it written over in place.
#include <QObject>
#include <QSocketNotifier>
#include <QStringList>
#include <map>
#include <memory>

namespace platform {

class FolderWriteWatch : public QObject {
    Q_OBJECT
public:
    explicit FolderWriteWatch(QObject* parent = nullptr);
    ~FolderWriteWatch() override;

    // Watches these folders, and no others, from now on.
    void SetFolders(const QStringList& folders);

signals:
    void FileWritten();

private:
    void OnReadable();
    void Forget(int watch);

    int m_fd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<QString, int> m_watches;  // folder -> inotify watch
};

}  // namespace platform
