// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/core/shell_open_request.h"

using namespace platform;

TEST(InstanceLock, OnlyOneHolderAtATime) {
    const QString path = RuntimeFilePath("lock-test.lock");
    // Held by pointer so that the test can destroy this lock while the second one lives on.
    auto first = std::make_unique<InstanceLock>(path);
    InstanceLock second(path);
    EXPECT_EQ(first->TryLock(), InstanceLock::Acquired);
    // Both objects belong to this one process, so the lock has to conflict between two objects as
    // well as between two processes.
    EXPECT_EQ(second.TryLock(), InstanceLock::HeldByAnother);
    first.reset();  // as when the holder dies: the file stays, the lock goes
    EXPECT_TRUE(QFile::exists(path));
    // The same object that was refused is asked again: a refusal must leave it able to acquire
    // later.
    EXPECT_EQ(second.TryLock(), InstanceLock::Acquired);
}

// Whatever a dead copy or anyone else left in the file, the lock is free while no process holds it.
TEST(InstanceLock, ContentsOfALeftOverFileBlockNothing) {
    // The third entry names this running process, so a lock that judged by a recorded process id
    // would wrongly count the file as held.
    const std::string contents[] = {"", "garbage\n\x01\xff", std::to_string(getpid()) + "\ntarvik\nthishost\n",
                                    std::string(100000, 'x')};
    for (const auto& content : contents) {
        // The path is the same in each round. The lock from the round before is destroyed at the
        // end of the loop body, or this round would find it still held.
        const QString path = RuntimeFilePath("left-over.lock");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.data(), static_cast<qint64>(content.size()));
        // Closing flushes QFile's buffer, so the contents are on disk before the lock looks at the
        // file.
        file.close();
        InstanceLock lock(path);
        // The message is cut to 20 characters to keep the 100000-character case out of the log.
        EXPECT_EQ(lock.TryLock(), InstanceLock::Acquired) << content.substr(0, 20);
    }
}

TEST(InstanceLock, AFolderOrALinkInItsPlaceIsUnusableAndSaysWhy) {
    const QString folder = RuntimeFilePath("folder.lock");
    ASSERT_TRUE(QDir().mkpath(folder));
    InstanceLock atFolder(folder);
    EXPECT_EQ(atFolder.TryLock(), InstanceLock::Unusable);
    EXPECT_EQ(atFolder.Reason(), "it is a folder");

    const QString link = RuntimeFilePath("link.lock");
    // QFile::link does not overwrite, so a link left by an earlier run would make the next
    // assertion fail. Removing it takes away the link and not its target.
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(RuntimeFilePath("elsewhere"), link));
    InstanceLock atLink(link);
    EXPECT_EQ(atLink.TryLock(), InstanceLock::Unusable);
    EXPECT_EQ(atLink.Reason(), "it is a symbolic link");
    EXPECT_FALSE(QFile::exists(RuntimeFilePath("elsewhere"))) << "nothing is made through the link";
}

// GoogleTest builds a new fixture for each test, so each one gets its own server, although they
// all listen at the same path. A failed assertion in SetUp skips the test body.
class InstanceServerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Listen(RuntimeFilePath("server-test.socket"))); }

    // Sends each request and lets the server read it; returns the paths asked for.
    std::vector<std::string> Deliver(const std::vector<std::string>& requests) {
        std::vector<std::string> opened;
        auto connection = QObject::connect(&server, &InstanceServer::OpenRequested,
                                           [&](const std::string& path) { opened.push_back(path); });
        for (const auto& request : requests) {
            // True says that the request was sent, not that the server accepted it: malformed
            // requests pass here too.
            EXPECT_TRUE(SendInstanceRequest(server.SocketPath(), request));
            // The wait runs this thread's event loop, where the server does its reading. Waiting
            // after each request also keeps the results in the order sent.
            QTest::qWait(50);
        }
        // The handler refers to the local vector, and the server outlives this call, so the
        // connection must go before the return.
        QObject::disconnect(connection);
        return opened;
    }

    // A peer connected to the server by hand, to send as it likes.
    int ConnectedPeer() {
        // The caller owns the descriptor and closes it, since closing is part of what the tests
        // examine.
        const int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroed, because the copy below brings no terminating null with the path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(server.SocketPath());
        std::copy(path.begin(), path.end(), address.sun_path);
        // A Unix stream connection completes once it is queued at the listening socket, so this
        // needs no turn of the event loop.
        EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return peer;
    }

    InstanceServer server;
};

TEST_F(InstanceServerTest, SocketIsOwnerOnly) {
    struct stat info{};
    ASSERT_EQ(stat(server.SocketPath().toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // The mask keeps the group and other bits: mode 0600 gives 0, while 0660 would give 060 and
    // fail.
    EXPECT_EQ(info.st_mode & 077, 0u);
    EXPECT_EQ(info.st_uid, getuid());
}

TEST_F(InstanceServerTest, OnlyAWellFormedOpenRequestOpens) {
    QSignalSpy activations(&server, &InstanceServer::ActivateRequested);
    // The path alone is already twice the limit, whatever the formatting adds.
    const std::string oversized = FormatOpenRequest("/" + std::string(2 * kMaxOpenRequestSize, 'x'));
    const auto opened = Deliver({"[open(\"/tmp/a list.tvk\")]", "open /tmp/b.tvk", oversized, "[open(\"c.tvk\")]",
                                 FormatOpenRequest("/tmp/d\nlines.tvk")});
    // The second request lacks the brackets, the third is too long and the fourth has a relative
    // path. A space or a line break within a path is no obstacle.
    EXPECT_EQ(opened, (std::vector<std::string>{"/tmp/a list.tvk", "/tmp/d\nlines.tvk"}));
    // A refused request must not be treated as a plain activation instead.
    EXPECT_EQ(activations.count(), 0);
}

TEST_F(InstanceServerTest, AnEmptyOrActivateRequestAsksToComeToTheFrontWithItsToken) {
    QSignalSpy activations(&server, &InstanceServer::ActivateRequested);
    EXPECT_TRUE(Deliver({"", platform::FormatActivateRequest("host-42-tarvik_TIME1234"), "[activate(\"two words\")]"})
                    .empty());
    // Three requests give two signals, as the token with a space in it is refused. This is an
    // assertion because the lines below index the recorded signals.
    ASSERT_EQ(activations.count(), 2);
    EXPECT_EQ(activations[0][0].value<std::string>(), "");
    EXPECT_EQ(activations[1][0].value<std::string>(), "host-42-tarvik_TIME1234");
}

// A peer may send its request in several writes with pauses between: what counts is all it sent
// before it closed.
TEST_F(InstanceServerTest, ARequestSentInPiecesIsTakenWhole) {
    QSignalSpy opens(&server, &InstanceServer::OpenRequested);
    const int peer = ConnectedPeer();
    const std::string request = FormatOpenRequest("/tmp/in pieces.tvk");
    for (size_t at = 0; at < request.size(); at += 5) {
        // The minimum keeps the last piece inside the request: 12 bytes would go as 5, 5 and 2.
        ASSERT_GT(send(peer, request.data() + at, std::min<size_t>(5, request.size() - at), 0), 0);
        QTest::qWait(5);
    }
    EXPECT_EQ(opens.count(), 0) << "nothing is done before the peer closes";
    close(peer);
    QTest::qWait(50);
    ASSERT_EQ(opens.count(), 1);
    EXPECT_EQ(opens[0][0].value<std::string>(), "/tmp/in pieces.tvk");
}

// A peer that sends a request and never closes holds up no one, and what it sent is never acted on.
TEST_F(InstanceServerTest, APeerThatNeverClosesIsCutOffWithoutBeingHeard) {
    const int silent = ConnectedPeer();
    const timeval notForEver{1, 0};
    // With this limit, a server that never cuts the peer off makes the read below fail with -1
    // after a second instead of hanging the test.
    setsockopt(silent, SOL_SOCKET, SO_RCVTIMEO, &notForEver, sizeof notForEver);
    const std::string held = FormatOpenRequest("/tmp/held.tvk");
    ASSERT_EQ(write(silent, held.data(), held.size()), static_cast<ssize_t>(held.size()));

    // The exact comparison proves two things: the later peer is served while the first stays
    // connected, and the held path is not opened meanwhile.
    EXPECT_EQ(Deliver({FormatOpenRequest("/tmp/after.tvk")}), std::vector<std::string>{"/tmp/after.tvk"});
    QSignalSpy opens(&server, &InstanceServer::OpenRequested);
    // The server has to drop the silent peer within this time.
    QTest::qWait(3500);
    char byte;
    // A read of 0 means that the other end closed the connection.
    EXPECT_EQ(read(silent, &byte, 1), 0) << "cut off";
    close(silent);
    // Gives the server a chance to react to the close, which for a peer still being heard would
    // complete the request.
    QTest::qWait(50);
    EXPECT_EQ(opens.count(), 0);
}

TEST(InstanceServer, AFolderAtTheSocketPathCannotBeListenedOn) {
    const QString path = RuntimeFilePath("folder.socket");
    ASSERT_TRUE(QDir().mkpath(path));
    InstanceServer server;
    EXPECT_FALSE(server.Listen(path));
    EXPECT_TRUE(QFileInfo(path).isDir()) << "what is in the way is left alone";
}

TEST(InstanceServer, ReplacesTheSocketOfADeadCopyAndNothingListensAfterItEnds) {
    const QString path = RuntimeFilePath("stale-test.socket");
    {
        // The inner scope ends this server before the path is tried again.
        InstanceServer dead;
        ASSERT_TRUE(dead.Listen(path));
    }
    EXPECT_FALSE(SendInstanceRequest(path, ""));
    InstanceServer next;
    EXPECT_TRUE(next.Listen(path));
}
