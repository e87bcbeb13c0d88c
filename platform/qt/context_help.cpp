// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/context_help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

namespace platform {

ContextHelpMode::ContextHelpMode(QObject* parent) : QObject(parent) {}

// A mode still on when the object dies would otherwise leave its cursor set for the whole
// application.
ContextHelpMode::~ContextHelpMode() { Leave(); }

void ContextHelpMode::Enter() {
    if (m_active) return;
    m_active = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
}

// Qt stacks override cursors, so the m_active guard here and in Enter pairs each cursor set with
// one restore.
void ContextHelpMode::Leave() {
    if (!m_active) return;
    m_active = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

void ContextHelpMode::ChooseCommand(const QString& topic) {
    // Leaving first lets a slot of TopicChosen open a window or call Enter again.
    Leave();
    emit TopicChosen(topic);
}

QString ContextHelpMode::TopicOfWidget(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        // An unset property gives an invalid variant and the walk goes on; one set to an empty
        // string ends it.
        const QVariant topic = widget->property("helpTopic");
        if (topic.isValid()) return topic.toString();
    }
    return {};
}

bool ContextHelpMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Leave();
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress) return false;
    // A press can reach its native window object first, which is no QWidget; it passes through
    // here and is handled once the widget gets it.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Menus take the click so that their items trigger; the frame then calls ChooseCommand.
    if (!widget || qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) return false;
    QString topic;
    if (auto* button = qobject_cast<QToolButton*>(widget); button && button->defaultAction())
        topic = button->defaultAction()->objectName();
    else
        topic = TopicOfWidget(widget);
    Leave();
    emit TopicChosen(topic);
    return true;
}

}  // namespace platform
