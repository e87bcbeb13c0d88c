// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The one door from the dialogs' Help buttons to the application's help. The shell installs the
// handler that shows the help window; until then a request does nothing.
#include <functional>
#include <string>

namespace tarvik {

using HelpHandler = std::function<void(const std::string& topic)>;

// Installs the handler; an empty one turns requests back into no-ops.
void SetHelpHandler(HelpHandler handler);

// Asks for the help page of a topic (a dialog's own topic name).
void RequestHelp(const std::string& topic);

}  // namespace tarvik
