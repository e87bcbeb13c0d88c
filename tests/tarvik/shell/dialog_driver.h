#pragma once
// Drives dialogs in tests the way a user does: shown and active, clicked where a control lies,
// and modal dialogs answered from inside their own event loop.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>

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

inline void ClickOn(QWidget* control) {
    QWidget* window = control->window();
    ClickAt(*window, control->mapTo(window, control->rect().center()));
}

// A key as the dialog's focused control receives it.
inline void PressKey(QWidget& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = dialog.focusWidget();
    QTest::keyClick(focus ? focus : &dialog, key, modifiers);
}

// Runs action on the next modal dialog, the one that opens above whatever is modal now, once it
// is up and active; a dialog that never shows up fails the test.
inline void WhenModal(std::function<void(QDialog&)> action) {
    QWidget* const current = QApplication::activeModalWidget();
    QTimer::singleShot(0, [current, action = std::move(action)] {
        ASSERT_TRUE(QTest::qWaitFor([current] {
            QWidget* modal = QApplication::activeModalWidget();
            return modal && modal != current;
        }));
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        action(*dialog);
    });
}
