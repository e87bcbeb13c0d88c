// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Runs the saver inside a window that XScreenSaver (or any other program) owns: no window of our own,
// no input and no password. The window's size is followed; SIGTERM or SIGINT end the run cleanly.
namespace oculix {

// Returns the exit status: 0 when the window went away, 1 when the display or the window could not
// be used. After SIGTERM or SIGINT it cleans up, then ends the program by that same signal.
int RunInForeignWindow(unsigned long windowId);
// The same on the root window of the default screen.
int RunOnRootWindow();

}  // namespace oculix
