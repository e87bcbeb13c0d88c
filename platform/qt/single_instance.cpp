// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/single_instance.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/core/exceptions.h"
#include "platform/core/file_io.h"
#include "platform/core/runtime_folder.h"
#include "platform/core/shell_open_request.h"

namespace platform {
namespace {
// Each wait gets the full limit: SendInstanceRequest waits up to three times (connect, write,
// disconnect), so it can block for about 9 seconds.
constexpr int kRequestTimeoutMs = 3000;

bool PeerIsThisUser(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
    return size == sizeof credentials && credentials.uid == getuid();
}

// The socket address of path; false when the path is too long for one.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// A listening socket at path, made in a private folder beside it and renamed into place, so that
// no other user can reach it even for a moment; -1 when it cannot be made there.
int ListenAt(const QByteArray& path) {
    // As short as it can be: a socket's path has room for 107 bytes only.
    QByteArray folder = QByteArray::fromStdString(FolderOf(path.toStdString())) + "/.XXXXXX";
    if (!mkdtemp(folder.data())) return -1;
    const QByteArray made = folder + "/s";
    sockaddr_un address;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool listening = fd >= 0 && AddressOf(made, address) &&
                           bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                           chmod(made.constData(), 0600) == 0 && listen(fd, SOMAXCONN) == 0 &&
                           rename(made.constData(), path.constData()) == 0;
    unlink(made.constData());
    rmdir(folder.constData());
    if (!listening && fd >= 0) {
        close(fd);
        fd = -1;
    }
    return fd;
}
}  // namespace

// One peer's connection and what it has sent so far; dropped once it is too long or too slow, and
// then never acted on.
class PendingRequest : public QObject {
public:
    PendingRequest(int fd, QObject* parent) : QObject(parent), m_fd(fd), m_notifier(fd, QSocketNotifier::Read) {}
    ~PendingRequest() override { close(m_fd); }
    // Reads what has arrived; true once the peer has closed.
    bool ReadAvailable() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(m_fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
            if (n == 0) return true;
            bytes.append(buffer, n);
            if (static_cast<size_t>(bytes.size()) > kMaxOpenRequestSize) {
                Drop();
                return true;
            }
        }
    }
    void Drop() {
        dropped = true;
        bytes.clear();
        m_notifier.setEnabled(false);
        deleteLater();
    }
    QSocketNotifier& Notifier() { return m_notifier; }
    QByteArray bytes;
    bool dropped = false;

private:
    int m_fd;
    QSocketNotifier m_notifier;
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
    // Closing the descriptor releases the lock. The file stays on disk for the next copy to lock;
    // removing it could let two copies lock different files under the same name.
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

InstanceServer::InstanceServer(QObject* parent) : QObject(parent) {}

InstanceServer::~InstanceServer() { Close(); }

void InstanceServer::Close() {
    if (m_fd < 0) return;
    delete m_notifier;
    m_notifier = nullptr;
    close(m_fd);
    m_fd = -1;
    unlink(QFile::encodeName(m_path).constData());
}

bool InstanceServer::Listen(const QString& socketPath) {
    Close();
    const QByteArray path = QFile::encodeName(socketPath);
    struct stat info{};
    // What a dead copy left is removed; a folder or anything else that is no socket stays.
    if (lstat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode)) unlink(path.constData());
    m_fd = ListenAt(path);
    if (m_fd < 0) return false;
    m_path = socketPath;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceServer::Accept);
    return true;
}

void InstanceServer::Accept() {
    for (;;) {
        const int fd = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        if (!PeerIsThisUser(fd)) {
            close(fd);
            continue;
        }
        auto* pending = new PendingRequest(fd, this);
        connect(&pending->Notifier(), &QSocketNotifier::activated, pending, [this, pending] {
            if (!pending->ReadAvailable() || pending->dropped) return;
            pending->Notifier().setEnabled(false);
            const QByteArray request = pending->bytes;
            pending->deleteLater();
            Finish(request);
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
    sockaddr_un address;
    if (!AddressOf(QFile::encodeName(socketPath), address)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Connecting waits while the running copy's queue of connections is full, writing while it
    // has not read enough: neither for longer than this.
    const timeval timeout{kRequestTimeoutMs / 1000, (kRequestTimeoutMs % 1000) * 1000};
    bool sent = setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) == 0 &&
                connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    for (size_t at = 0; sent && at < request.size();) {
        const ssize_t n = send(fd, request.data() + at, request.size() - at, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        sent = n > 0;
        if (sent) at += static_cast<size_t>(n);
    }
    close(fd);
    return sent;
}

}  // namespace platform
