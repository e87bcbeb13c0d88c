// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/idle_hook.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

using platform::IdleHook;

TEST(IdleHook, RunsWhenTheLoopRunsDryAndNeverInsideItself) {
    int runs = 0;
    int depth = 0, deepest = 0;
    IdleHook hook([&] {
        ++runs;
        deepest = std::max(deepest, ++depth);
        if (runs == 1) {
            // Idle work that waits in a loop of its own, as a message box does.
            QEventLoop nested;
            QTimer::singleShot(20, &nested, &QEventLoop::quit);
            nested.exec();
        }
        --depth;
    });
    QEventLoop loop;  // a loop that blocks when it has nothing to do
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GT(runs, 1);
    EXPECT_EQ(deepest, 1);
}
