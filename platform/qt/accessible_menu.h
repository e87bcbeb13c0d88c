// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Menus to assistive tools, with each entry named by its text without the key that the menu
// shows after the tab ("&New\tCtrl+N" is "New"); tools read the key as the entry's shortcut.

namespace platform {

// Installs the interface for every QMenu; once is enough, later calls do nothing.
void InstallMenuAccessible();

}  // namespace platform
