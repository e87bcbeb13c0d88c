// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The saver library's start: reads the command line and runs the saver, the configuration
// dialog or the XScreenSaver mode. Returns the program's exit status.

namespace oculix {

int ScreenSaverMain(int argc, char** argv);

}  // namespace oculix
