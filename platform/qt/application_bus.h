// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The desktop's way of starting a program and handing it files: the org.freedesktop.Application
// interface on the session bus, under the program's ID. Menus and file managers that launch by
// D-Bus call Activate or Open on the running copy, or have the bus start one first.
#include <QDBusConnection>
#include <QObject>
#include <optional>
#include <string>

namespace platform {

class ApplicationBus : public QObject {
    Q_OBJECT
public:
    explicit ApplicationBus(QObject* parent = nullptr);
    ~ApplicationBus() override;

    // Takes the name appId and serves the interface at its object path. False when there is no
    // session bus (none is started for us) or the name could not be had.
    bool Register(const QString& appId);

signals:
    // Both come from the event loop after the call was answered.
    // With the activation token of the launch, when the desktop gave one.
    void ActivateRequested(const std::string& token);
    // A local file from an Open call, as an absolute path with its bytes as the file system has them.
    void OpenRequested(const std::string& path);
    // A reminder of the list at this absolute path was clicked: show its first due item.
    void ShowDueRequested(const std::string& path);

private:
    std::optional<QDBusConnection> m_bus;  // once registered
    QString m_appId;
};

}  // namespace platform
