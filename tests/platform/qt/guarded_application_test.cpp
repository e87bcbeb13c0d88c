// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/guarded_application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <new>

namespace {

class ThrowingObject : public QObject {
public:
    bool event(QEvent* e) override {
        // Only QEvent::User throws; other events keep their normal handling.
        if (e->type() == QEvent::User) throw std::bad_alloc();
        return QObject::event(e);
    }
};

}  // namespace

TEST(GuardedApplication, AFailureInAnEventHandlerReachesTheReporterAndTheLoopGoesOn) {
    // The unchecked cast relies on the test program having created its application as a
    // GuardedApplication.
    auto* app = static_cast<platform::GuardedApplication*>(QApplication::instance());
    std::exception_ptr reported;
    // The exception_ptr keeps the exception alive after its handler has ended, so it can be
    // rethrown and examined below.
    app->SetReporter([&reported](std::exception_ptr e) { reported = e; });

    ThrowingObject object;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    ASSERT_TRUE(reported);
    EXPECT_THROW(std::rethrow_exception(reported), std::bad_alloc);

    // A reporter that fails itself is swallowed too.
    app->SetReporter([](std::exception_ptr) { throw 1; });
    QEvent again(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &again));

    // The application outlives this test, so the throwing reporter is replaced by one that turns a
    // later escaped exception into a test failure.
    app->SetReporter([](std::exception_ptr) { ADD_FAILURE() << "a failure left an event handler"; });
}
