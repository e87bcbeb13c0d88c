// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/engine/eyes.h"

#include <new>

#include "oculix/engine/animation_tables.h"
#include "oculix/engine/random.h"
#include "oculix/engine/sprite_layout.h"

namespace oculix {

Eye* EyeList = nullptr;
int16_t MaxX = 0, MaxY = 0;
int16_t MaxStep = SPEED_LEVELS.back().maxStep, TickInterval = SPEED_LEVELS.back().tickInterval;
int16_t Blinking = 0;
Surface WorkBitmap;

// Eyes are appended to whatever EyeList already holds, so FreeEyes comes first when starting over.
// The bounds are set before the loop because CreateEye draws places from them.
void StartEyes(const Surface&, int width, int height, int count) {
    SeedRandom();
    MaxX = static_cast<int16_t>(width - CELL_WIDTH);
    MaxY = static_cast<int16_t>(height - CELL_HEIGHT);
    WorkBitmap = Surface(CELL_WIDTH, CELL_HEIGHT);
    for (int i = 0; i < count; ++i) CreateEye();
}

void CreateEye() {
    Eye* eye = new (std::nothrow) Eye{};
    if (!eye) return;
    Eye** link = &EyeList;
    while (*link) link = &(*link)->next;
    *link = eye;

    eye->x = eye->prevX = RandomBelow(MaxX);
    eye->y = eye->prevY = RandomBelow(MaxY);
    // The range is symmetric: with MaxStep 11 the draw is 0 to 22 and the speed 11 to -11. A zero
    // would leave the eye still on this axis, so it is replaced.
    eye->dx = static_cast<int16_t>(MaxStep - RandomBelow(2 * MaxStep + 1));
    if (eye->dx == 0) eye->dx = 1;
    eye->dy = static_cast<int16_t>(MaxStep - RandomBelow(2 * MaxStep + 1));
    if (eye->dy == 0) eye->dy = -1;
    eye->frame = eye->prevFrame = static_cast<int16_t>(RandomBelow(3) + 1);
}

void AnimateEyes(Surface& screen, const Surface& sheet) {
    for (Eye* eye = EyeList; eye; eye = eye->next) {
        // Erasing needs the place and frame of the last draw, so it runs before they are
        // overwritten. prevFrame is saved before DrawEye, which advances frame.
        EraseEye(screen, sheet, *eye);
        eye->prevX = eye->x;
        eye->prevY = eye->y;
        eye->prevFrame = eye->frame;
        DrawEye(screen, sheet, *eye);
    }
    for (Eye* eye = EyeList; eye; eye = eye->next) MoveEye(*eye);
}

void EraseEye(Surface& screen, const Surface& sheet, const Eye& eye) {
    const CellOrigin mask = DarkMasks[SpriteRow(eye.prevFrame)];
    // SRCAND blackens the screen where the mask is black and leaves it alone where the mask is
    // white.
    BitBlt(screen, eye.prevX, eye.prevY, CELL_WIDTH, CELL_HEIGHT, sheet, mask.x, mask.y, SRCAND);
}

void DrawEye(Surface& screen, const Surface& sheet, Eye& eye) {
    // The row is taken before frame moves on to its value for the next tick. Frame 1 is followed
    // by 2, or by 3 about one time in ten when Blinking is set; 2 and 3 both return to 1.
    const int row = SpriteRow(eye.frame);
    if (eye.frame == 1)
        eye.frame = Blinking && RandomBelow(10) == 0 ? 3 : 2;
    else
        eye.frame = 1;

    const CellOrigin light = LightMasks[row], colour = ColourCells[row];
    // Composing in WorkBitmap lets the finished cell reach the screen in a single copy, with no
    // half-combined stage written there.
    BitBltCopyPaintAnd(WorkBitmap, 0, 0, CELL_WIDTH, CELL_HEIGHT, screen, eye.x, eye.y, sheet, light.x, light.y, sheet,
                       colour.x, colour.y);
    BitBlt(screen, eye.x, eye.y, CELL_WIDTH, CELL_HEIGHT, WorkBitmap, 0, 0, SRCCOPY);
}

namespace {
// One axis of a move: a step past either edge is taken back and the speed turns away from that edge.
void MoveAlongAxis(int16_t& position, int16_t& step, int16_t max) {
    position = static_cast<int16_t>(position + step);
    // With MaxStep 7, position 3 and step -5 give -2: the position returns to 3 and the new step
    // is 1 to 7.
    if (position < 0) {
        position = static_cast<int16_t>(position - step);
        step = static_cast<int16_t>(RandomBelow(MaxStep) + 1);
    }
    if (position > max) {
        position = static_cast<int16_t>(position - step);
        step = static_cast<int16_t>(-(RandomBelow(MaxStep) + 1));
    }
}
}  // namespace

void MoveEye(Eye& eye) {
    MoveAlongAxis(eye.x, eye.dx, MaxX);
    MoveAlongAxis(eye.y, eye.dy, MaxY);
}

void FreeEyes() {
    while (EyeList) {
        Eye* next = EyeList->next;
        delete EyeList;
        EyeList = next;
    }
}

}  // namespace oculix
