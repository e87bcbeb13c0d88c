// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/saver_window_api.h"

#include <algorithm>

namespace oculix {

// Intersects the two rectangles by their edges: x 0 to 100 against a clip from 80 to 130 fills 80
// to 100. Without an overlap nothing is drawn.
void FillRect(const DrawingContext& dc, Rect rect, uint32_t colour) {
    const int left = std::max(rect.x, dc.clip.x), top = std::max(rect.y, dc.clip.y);
    const int right = std::min(rect.x + rect.width, dc.clip.x + dc.clip.width);
    const int bottom = std::min(rect.y + rect.height, dc.clip.y + dc.clip.height);
    if (left < right && top < bottom) dc.surface->Fill({left, top, right - left, bottom - top}, colour);
}

}  // namespace oculix
