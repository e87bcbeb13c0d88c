// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The winged eyes: their records, the program-wide animation state and one tick of animation.
#include <cstdint>

#include "oculix/engine/surface.h"

namespace oculix {

struct Eye {
    int16_t x, y;            // where the cell is drawn on the next tick
    int16_t prevX, prevY;    // where it was drawn last
    int16_t dx, dy;          // pixels per tick, never 0
    int16_t frame;           // 1-3, drawn on the next tick
    int16_t prevFrame;       // drawn last
    Eye* next;
};

// Animation state, one set for the whole program.
extern Eye* EyeList;  // creation order, which is also the drawing order
extern int16_t MaxX, MaxY;  // the largest top-left coordinates that keep an eye on the surface
extern int16_t MaxStep, TickInterval;
extern int16_t Blinking;
extern Surface WorkBitmap;  // one eye is composed here before it reaches the screen

// Seeds the generator, sets the bounds for a width x height surface and creates count eyes.
void StartEyes(const Surface& screen, int width, int height, int count);
// Creates one eye at a random place and appends it; without memory the eye is left out.
void CreateEye();
// One tick: every eye erased and drawn in list order, then every eye moved.
void AnimateEyes(Surface& screen, const Surface& sheet);
void EraseEye(Surface& screen, const Surface& sheet, const Eye& eye);
void DrawEye(Surface& screen, const Surface& sheet, Eye& eye);
void MoveEye(Eye& eye);
void FreeEyes();

}  // namespace oculix
