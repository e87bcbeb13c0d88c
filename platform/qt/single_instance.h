// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// One running copy per user: a lock file decides which copy runs, and the running copy listens on
// a local socket for the requests of later copies. Both live in the user's runtime folder.
#include <QObject>
#include <QString>
#include <memory>
#include <string>

class QSocketNotifier;

namespace platform {

// UserRuntimeFolder() joined with a file name; empty when there is no such folder.
QString RuntimeFilePath(const QString& fileName);

// An advisory lock (flock) on a file: it is held only while the process that took it lives, so
// whatever a dead copy left in the file, or an empty file, blocks nothing.
class InstanceLock {
public:
    enum Result { Acquired, HeldByAnother, Unusable };
    explicit InstanceLock(const QString& lockPath);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Never waits. Unusable when the path holds something other than a regular file (a folder, a
    // symbolic link) or cannot be opened; Reason() then says why.
    Result TryLock();
    const QString& Path() const { return m_path; }
    const std::string& Reason() const { return m_reason; }

private:
    QString m_path;
    int m_fd = -1;
    std::string m_reason;
};

// Listens for requests of the same user only: the socket is owner-only and every peer's user id
// is checked. A request is the bytes a peer sends before it closes: a well-formed open request
// asks to open a file; an empty one, or an activate request with the desktop's token, asks the
// running copy to come to the front; anything else, an oversized request or one from another
// user is dropped. A plain Unix socket, as Qt's network library would cost every start the
// loading of it and of the libraries it needs.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);
    ~InstanceServer() override;  // the socket goes with it
    // Call only while holding the instance lock: a stale socket of a dead copy is removed first.
    bool Listen(const QString& socketPath);
    QString SocketPath() const { return m_path; }

signals:
    void OpenRequested(const std::string& path);
    void ActivateRequested(const std::string& token);  // empty: no token

private:
    void Accept();
    void Finish(const QByteArray& request);
    void Close();

    QString m_path;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

// Sends one request to the running copy and waits until it was delivered. False when no copy
// listens or it could not be delivered in time.
bool SendInstanceRequest(const QString& socketPath, const std::string& request);

}  // namespace platform
