// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/while_drawing.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

using namespace oculix;

// The work waits for a tick of this thread's timer, which comes only if the event loop goes on.
TEST(RunWhileDrawing, TimersTickWhileTheWorkRuns) {
    std::atomic<int> ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    const auto callerThread = std::this_thread::get_id();
    std::thread::id ranOn;
    const bool answer = RunWhileDrawing([&] {
        ranOn = std::this_thread::get_id();
        for (int wait = 0; wait < 1000 && ticks < 3; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ticks >= 3;
    });
    EXPECT_TRUE(answer);
    EXPECT_NE(ranOn, callerThread);
}
