// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The desktop's notification service (org.freedesktop.Notifications) on the session bus. Calls
// never wait on the service; without a bus or a service nothing is shown and nothing fails.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>

namespace platform {

class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifications(QObject* parent = nullptr);

    // A notification with a default action; the body is plain text. Shown tells the id the
    // service gave it, with the caller's tag.
    virtual void Notify(const QString& summary, const QString& body, quint64 tag);
    // Takes the notification away, as after its action (some services keep it).
    virtual void Close(uint id);

signals:
    void Shown(quint64 tag, uint id);
    void DefaultActionInvoked(uint id);

private slots:
    void OnActionInvoked(uint id, const QString& action);

private:
    void Send(const QString& summary, const QString& body, quint64 tag);

    std::optional<QDBusConnection> m_bus;
    std::optional<bool> m_markup;  // the service reads markup in the body; unknown until asked
};

}  // namespace platform
