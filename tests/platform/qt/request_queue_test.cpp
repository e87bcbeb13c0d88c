// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/request_queue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest/QTest>
#include <string>
#include <vector>

using namespace platform;

namespace {
// Each request shows a modal dialog, as an open that fails shows its message box, and records
// how many dialogs were up at once.
struct Boxes {
    std::vector<std::string> shown;
    int depth = 0;
    int deepest = 0;
    // whileShown runs inside the box's event loop, before the box closes.
    std::function<void()> Box(std::string name, std::function<void()> whileShown = [] {}) {
        return [this, name, whileShown] {
            QDialog box;
            shown.push_back(name);
            deepest = std::max(deepest, ++depth);
            QTimer::singleShot(0, &box, [&box, whileShown] {
                whileShown();
                box.accept();
            });
            box.exec();
            --depth;
        };
    }
};
}  // namespace

TEST(RequestQueue, WaitsForStartAndNeverRunsInsideTheCallThatPushed) {
    RequestQueue queue;
    std::vector<int> done;
    queue.Push([&] { done.push_back(1); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(done.empty()) << "not before Start";
    queue.Start();
    EXPECT_EQ(done, std::vector<int>{1});
    queue.Push([&] { done.push_back(2); });
    EXPECT_EQ(done, std::vector<int>{1}) << "not inside Push";
    QTRY_COMPARE(done.size(), size_t{2});
}

// Requests that come while one of them shows a box, or while any dialog is up, wait for it: one
// box at a time however many come, in the order they came.
TEST(RequestQueue, ShowsOneBoxAtATime) {
    RequestQueue queue;
    queue.Start();
    Boxes boxes;
    queue.Push(boxes.Box("first", [&] {
        for (int i = 0; i < 300; ++i) queue.Push(boxes.Box(std::to_string(i)));
        QTest::qWait(300);
    }));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.shown.size(), size_t{301}, 30000);
    EXPECT_EQ(boxes.deepest, 1);
    EXPECT_EQ(boxes.shown.front(), "first");
    EXPECT_EQ(boxes.shown.back(), "299");

    QDialog other;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        queue.Push([&] { ran = true; });
        QTest::qWait(500);
        EXPECT_FALSE(ran) << "held while a dialog is up";
        other.accept();
    });
    other.exec();
    QTRY_VERIFY(ran);
}
