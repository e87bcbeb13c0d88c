// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/passing_status_note.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

using platform::PassingStatusNote;

// "... was reloaded" goes with the user's next key or click; a message that replaced it stays.
TEST(PassingStatusNote, TheNextKeyOrClickTakesTheNoteAway) {
    QMainWindow window;
    auto* field = new QLineEdit(&window);
    window.setCentralWidget(field);
    auto* note = new PassingStatusNote(*window.statusBar(), 10000);
    // sendEvent does not take ownership, so the events can live on the stack and the key can be
    // sent again at the end.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);

    for (QEvent* action : std::initializer_list<QEvent*>{&key, &click}) {
        // The note is shown anew for each action, because the one before has already removed it.
        note->Show("list.tvk was reloaded");
        EXPECT_EQ(window.statusBar()->currentMessage(), "list.tvk was reloaded");
        // The event goes to the field, not to the status bar, so the note has to notice input
        // meant for other widgets. Delivery is synchronous, and the message can be checked at
        // once.
        QApplication::sendEvent(field, action);
        EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
    }

    note->Show("list.tvk was reloaded");
    // This replaces the note's text, so the key that follows must leave the bar alone.
    window.statusBar()->showMessage("Add an item");
    QApplication::sendEvent(field, &key);
    EXPECT_EQ(window.statusBar()->currentMessage(), "Add an item");
}
