// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Dialog units to pixels: a horizontal unit is a quarter of the dialog font's average character
// width, a vertical unit an eighth of its height.
#include "platform/core/geometry.h"

namespace platform {

struct DialogBaseUnits {
    int x = 0;  // average character width in pixels
    int y = 0;  // character height in pixels

    int ToPixelsX(int units) const { return units * x / 4; }
    int ToPixelsY(int units) const { return units * y / 8; }
    Rect ToPixels(int left, int top, int cx, int cy) const {
        const int l = ToPixelsX(left), t = ToPixelsY(top);
        return {l, t, l + ToPixelsX(cx), t + ToPixelsY(cy)};
    }
};

}  // namespace platform
