// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Context-help mode: after it is entered, the next click names a help topic instead of acting.
// A widget's topic is the "helpTopic" property of it or its nearest parent that has one; a
// command's topic is its action's object name. Escape or a click on nothing leaves the mode.
#include <QObject>
#include <QString>

class QWidget;

namespace platform {

class ContextHelpMode : public QObject {
    Q_OBJECT
public:
    explicit ContextHelpMode(QObject* parent = nullptr);
    ~ContextHelpMode() override;

    void Enter();
    void Leave();
    bool IsActive() const { return m_active; }
    // A command chosen while the mode is on; leaves the mode and names the command's topic.
    void ChooseCommand(const QString& topic);

    static QString TopicOfWidget(const QWidget* widget);

signals:
    void TopicChosen(const QString& topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_active = false;
};

}  // namespace platform
