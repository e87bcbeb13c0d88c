// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The session bus the program talks to the desktop on.
#include <QDBusConnection>
#include <optional>

namespace platform {

// The session bus, or the one that started this copy to deliver a call. Without an address or a
// bus in the runtime folder there is none: the bus library would start one of its own (X11
// autolaunch), which nobody stops again.
std::optional<QDBusConnection> SessionBus();
// True when the bus started this process to deliver a call to it.
bool StartedByBus();

}  // namespace platform
