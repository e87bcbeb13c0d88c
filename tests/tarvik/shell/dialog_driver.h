// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Drives dialogs in tests the way a user does: shown and active, clicked where a control lies,
// and modal dialogs answered from inside their own event loop.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/qt/control_access.h"

template <class T = QWidget>
T* Control(const QWidget& dialog, int id) {
    auto* control = qobject_cast<T*>(platform::FindControl(dialog, id));
    EXPECT_TRUE(control) << "control " << id;
    return control;
}

inline void ShowActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// A click of the left button at a point of the dialog, delivered to whatever lies there.
inline void ClickAt(QWidget& dialog, QPoint point) {
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, point);
}

// Near the end where a check box or radio button has its box: only the box and its text take
// the click, not the whole rectangle.
inline void ClickOn(QWidget* control) {
    QWidget* window = control->window();
    const int inset = std::min(6, control->width() / 2);
    const int x = control->layoutDirection() == Qt::RightToLeft ? control->width() - 1 - inset : inset;
    ClickAt(*window, control->mapTo(window, QPoint(x, control->height() / 2)));
}

// A key as the dialog's focused control receives it.
inline void PressKey(QWidget& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = dialog.focusWidget();
    QTest::keyClick(focus ? focus : &dialog, key, modifiers);
}

// Runs action on the next modal dialog, the one that opens above whatever is modal now, once it
// is up and active. It polls rather than waits, so that the loops of dialogs that end meanwhile
// can return; a dialog that never opens fails the test.
inline void WhenModal(std::function<void(QDialog&)> action) {
    QWidget* const current = QApplication::activeModalWidget();
    auto* poll = new QTimer;
    auto polls = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [current, poll, polls, action = std::move(action)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == current) {
            if (++*polls < 500) return;
            ADD_FAILURE() << "no modal dialog opened";
            poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        action(*dialog);
    });
    poll->start(10);
}

// The dialogs on the screen.
inline int VisibleDialogs() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) count += qobject_cast<QDialog*>(widget) && widget->isVisible();
    return count;
}
