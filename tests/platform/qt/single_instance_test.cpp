// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <string>
#include <sys/stat.h>

#include "platform/core/shell_open_request.h"

using namespace platform;

TEST(InstanceLock, OnlyOneHolderAtATime) {
    const QString path = RuntimeFilePath("lock-test.lock");
    auto first = std::make_unique<InstanceLock>(path);
    InstanceLock second(path);
    EXPECT_TRUE(first->TryLock());
    EXPECT_FALSE(second.TryLock());
    first.reset();
    EXPECT_TRUE(second.TryLock());
}

class InstanceServerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Listen(RuntimeFilePath("server-test.socket"))); }

    // Sends each request and lets the server read it; returns the paths asked for.
    std::vector<std::string> Deliver(const std::vector<std::string>& requests) {
        std::vector<std::string> opened;
        auto connection = QObject::connect(&server, &InstanceServer::OpenRequested,
                                           [&](const std::string& path) { opened.push_back(path); });
        for (const auto& request : requests) {
            EXPECT_TRUE(SendInstanceRequest(server.SocketPath(), request));
            QTest::qWait(50);
        }
        QObject::disconnect(connection);
        return opened;
    }

    InstanceServer server;
};

TEST_F(InstanceServerTest, SocketIsOwnerOnly) {
    struct stat info{};
    ASSERT_EQ(stat(server.SocketPath().toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);
    EXPECT_EQ(info.st_uid, getuid());
}

TEST_F(InstanceServerTest, OnlyAWellFormedOpenRequestOpens) {
    QSignalSpy activations(&server, &InstanceServer::ActivateRequested);
    const std::string oversized = FormatOpenRequest("/" + std::string(2 * kMaxOpenRequestSize, 'x'));
    const auto opened = Deliver({"[open(\"/tmp/a list.tvk\")]", "open /tmp/b.tvk", oversized, "[open(\"c.tvk\")]",
                                 FormatOpenRequest("/tmp/d.tvk")});
    EXPECT_EQ(opened, (std::vector<std::string>{"/tmp/a list.tvk", "/tmp/d.tvk"}));
    EXPECT_EQ(activations.count(), 0);
}

TEST_F(InstanceServerTest, AnEmptyRequestAsksToComeToTheFront) {
    QSignalSpy activations(&server, &InstanceServer::ActivateRequested);
    EXPECT_TRUE(Deliver({""}).empty());
    EXPECT_EQ(activations.count(), 1);
}

TEST(InstanceServer, ReplacesTheSocketOfADeadCopyAndNothingListensAfterItEnds) {
    const QString path = RuntimeFilePath("stale-test.socket");
    {
        InstanceServer dead;
        ASSERT_TRUE(dead.Listen(path));
    }
    EXPECT_FALSE(SendInstanceRequest(path, ""));
    InstanceServer next;
    EXPECT_TRUE(next.Listen(path));
}
