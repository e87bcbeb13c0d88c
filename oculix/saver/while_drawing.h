// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Slow work of the saver's thread, such as checking a password, done on a thread of its own.
#include <functional>

namespace oculix {

// Runs work on another thread and returns its answer. Meanwhile this thread's event loop goes on,
// so that timers keep the saver drawing; user input waits until the work is done.
bool RunWhileDrawing(const std::function<bool()>& work);

}  // namespace oculix
