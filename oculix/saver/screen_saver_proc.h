// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The window procedure of the saver window: sets the animation up, keeps the background black,
// runs one tick per timer message and releases everything at the end.
#include <optional>

#include "oculix/engine/surface.h"
#include "oculix/saver/saver_window_api.h"

namespace oculix {

constexpr unsigned SAVER_TIMER_ID = 200;

// The "EYES" bitmap, loaded when the window is created; empty if it could not be.
extern std::optional<Surface> SpriteSheet;

LRESULT SCREENSAVERPROC(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);

}  // namespace oculix
