// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/single_instance.h"

#include <QFile>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/exceptions.h"
#include "platform/core/runtime_folder.h"
#include "platform/core/shell_open_request.h"

namespace platform {
namespace {
constexpr int kRequestTimeoutMs = 3000;

bool PeerIsThisUser(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return size == sizeof credentials && credentials.uid == getuid();
}
}  // namespace

// What one peer has sent so far; dropped once it is too long or too slow, and then never acted on.
class PendingRequest : public QObject {
public:
    explicit PendingRequest(QLocalSocket* socket) : QObject(socket), m_socket(socket) {}
    void Drop() {
        dropped = true;
        bytes.clear();
        m_socket->abort();
    }
    QByteArray bytes;
    bool dropped = false;

private:
    QLocalSocket* m_socket;
};

QString RuntimeFilePath(const QString& fileName) {
    try {
        return QFile::decodeName(UserRuntimeFolder().c_str()) + '/' + fileName;
    } catch (const FileException&) {
        return {};
    }
}

InstanceLock::InstanceLock(const QString& lockPath) : m_path(lockPath) {}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0) close(m_fd);
}

InstanceLock::Result InstanceLock::TryLock() {
    if (m_fd >= 0) return Acquired;
    if (m_path.isEmpty()) {
        m_reason = "no folder of the user's alone can hold it";
        return Unusable;
    }
    // Non-blocking so that a FIFO put in its place cannot hold the start up.
    const int fd = open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        m_reason = errno == EISDIR ? "it is a folder" : errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return Unusable;
    }
    struct stat info{};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_reason = "it is not a regular file";
        close(fd);
        return Unusable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) return HeldByAnother;
        m_reason = std::strerror(error);
        return Unusable;
    }
    m_fd = fd;
    return Acquired;
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceServer::Accept);
}

bool InstanceServer::Listen(const QString& socketPath) {
    QLocalServer::removeServer(socketPath);
    return m_server.listen(socketPath);
}

void InstanceServer::Accept() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        auto* pending = new PendingRequest(socket);
        connect(socket, &QLocalSocket::readyRead, pending, [socket, pending] {
            pending->bytes += socket->readAll();
            if (static_cast<size_t>(pending->bytes.size()) > kMaxOpenRequestSize) pending->Drop();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, pending] {
            if (pending->dropped) return;
            pending->bytes += socket->readAll();
            Finish(pending->bytes);
        });
        // A peer that never closes is cut off rather than held open.
        QTimer::singleShot(kRequestTimeoutMs, pending, &PendingRequest::Drop);
    }
}

void InstanceServer::Finish(const QByteArray& request) {
    const std::string_view text(request.constData(), static_cast<size_t>(request.size()));
    if (text.empty()) {
        emit ActivateRequested({});
    } else if (auto token = ParseActivateRequest(text)) {
        emit ActivateRequested(*token);
    } else if (auto path = ParseOpenRequest(text)) {
        emit OpenRequested(*path);
    }
}

bool SendInstanceRequest(const QString& socketPath, const std::string& request) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kRequestTimeoutMs)) return false;
    socket.write(request.data(), static_cast<qint64>(request.size()));
    if (!request.empty() && !socket.waitForBytesWritten(kRequestTimeoutMs)) return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kRequestTimeoutMs);
    return true;
}

}  // namespace platform
