// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/session_bus.h"

#include <QFileInfo>

#include "platform/qt/single_instance.h"

namespace platform {

// Decides from environment variables and the runtime folder which D-Bus connection to use, testing
// first for a launch by the bus itself.
bool StartedByBus() { return qEnvironmentVariable("DBUS_STARTER_BUS_TYPE") == QLatin1String("session"); }

std::optional<QDBusConnection> SessionBus() {
    if (StartedByBus())
        return QDBusConnection::connectToBus(QDBusConnection::ActivationBus, QStringLiteral("activation"));
    // Without a runtime folder the path is empty, which exists nowhere.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || QFileInfo(RuntimeFilePath("bus")).exists())
        return QDBusConnection::sessionBus();
    return std::nullopt;
}

}  // namespace platform
