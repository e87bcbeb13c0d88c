// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Bringing a window forward for another start of the program. A desktop that prevents focus
// stealing gives the focus only with the token it handed that start: XDG_ACTIVATION_TOKEN on
// Wayland, the startup notification id DESKTOP_STARTUP_ID on X11.
#include <string>

class QWidget;

namespace platform {

// This start's token, empty when the desktop gave none. Read it before the QApplication is made,
// which takes the startup id away.
std::string LaunchActivationToken();

// Raises the window and asks for the focus with a token that another start handed over (empty:
// none). On X11 the window gets the id, the request carries the launch's time and the launch's
// busy feedback ends; on Wayland Qt's platform takes the token for the activation.
void ActivateWindow(QWidget& window, const std::string& token);

}  // namespace platform
