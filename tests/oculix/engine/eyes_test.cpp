// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/engine/eyes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "oculix/engine/animation_tables.h"
#include "oculix/engine/sprite_layout.h"
#include "platform/core/clock.h"
#include "tests/oculix/engine/test_sheet.h"

using namespace oculix;
using oculix::test::FRAME_COLOURS;
using oculix::test::SHAPE;

namespace {

// Checks how the eyes in the global EyeList are created, moved, drawn and animated. A test sets
// the speed and blinking, starts eyes on a black surface, then runs AnimateEyes or calls MoveEye,
// DrawEye and EraseEye directly, and inspects the eyes' fields, the pixels or the recorded
// rectangles. The list and the limits MaxX, MaxY and MaxStep are globals, so TearDown frees the
// eyes, and a test that starts twice frees them in between. Eyes() returns pointers in list order,
// which are valid only until FreeEyes().
std::vector<Eye*> Eyes() {
    std::vector<Eye*> eyes;
    for (Eye* eye = EyeList; eye; eye = eye->next) eyes.push_back(eye);
    return eyes;
}

class EyesTest : public testing::Test {
protected:
    void SetUp() override { Configure(5, 0); }
    void TearDown() override { FreeEyes(); }

    // Levels count from 1, hence the - 1 for the table; level 0 would read before its start.
    void Configure(int speedLevel, int blinking) {
        MaxStep = SPEED_LEVELS[speedLevel - 1].maxStep;
        Blinking = static_cast<int16_t>(blinking);
    }
    void Start(int width, int height, int count) {
        screen = Surface(width, height, BLACK);
        StartEyes(screen, width, height, count);
    }
    // The colour of the frame the pixel inside an eye's shape shows, as a frame number; 0 for none.
    int FrameAt(int x, int y) const {
        // The result is one more than the colour's index, matching frame numbers 1 to 3 and
        // leaving 0 for any other colour.
        for (int i = 0; i < 3; ++i)
            if (screen.Pixel(x, y) == FRAME_COLOURS[i]) return i + 1;
        return 0;
    }

    // The fixed time makes the random draws the same on each run. A test can put its own clock
    // over it before calling Start().
    platform::FixedClock clock{4242};
    Surface screen;
    const Surface sheet = test::MakeTestSheet();
};

TEST_F(EyesTest, StartPositionsAndVelocitiesAreInRange) {
    for (int level = 1; level <= 5; ++level) {
        Configure(level, 0);
        Start(300, 200, 50);
        ASSERT_EQ(Eyes().size(), 50u);
        EXPECT_EQ(MaxX, 300 - CELL_WIDTH);
        EXPECT_EQ(MaxY, 200 - CELL_HEIGHT);
        for (const Eye* eye : Eyes()) {
            EXPECT_GE(eye->x, 0);
            // The start range excludes MaxX itself; a moving eye may reach it, so later tests
            // allow equality.
            EXPECT_LT(eye->x, MaxX);
            EXPECT_GE(eye->y, 0);
            EXPECT_LT(eye->y, MaxY);
            EXPECT_EQ(eye->prevX, eye->x);
            EXPECT_EQ(eye->prevY, eye->y);
            EXPECT_NE(eye->dx, 0);
            EXPECT_NE(eye->dy, 0);
            EXPECT_LE(std::abs(eye->dx), MaxStep);
            EXPECT_LE(std::abs(eye->dy), MaxStep);
            EXPECT_GE(eye->frame, 1);
            EXPECT_LE(eye->frame, 3);
            EXPECT_EQ(eye->prevFrame, eye->frame);
        }
        // The eyes must go before the next level starts its own 50, or the size check above would
        // no longer describe a single start.
        FreeEyes();
        EXPECT_EQ(EyeList, nullptr);
    }
}

TEST_F(EyesTest, CreationDrawsXYDxDyFrameInThatOrder) {
    platform::FixedClock seed(1);  // draws 41, 18467, 6334, 26500, 19169
    MaxStep = 11;
    Start(61 + 100, 25 + 50, 1);
    const Eye& eye = *EyeList;
    // The surface gives MaxX 100 and MaxY 50, so x is 41 and y is 17. For the steps, 23 is 2 *
    // MaxStep + 1, which spans -11 to 11: 6334 % 23 is 9, so dx is 2, and 26500 % 23 is 4, so dy
    // is 7. The last draw leaves 2, which makes frame 3.
    EXPECT_EQ(eye.x, 41 % 100);
    EXPECT_EQ(eye.y, 18467 % 50);
    EXPECT_EQ(eye.dx, 11 - 6334 % 23);
    EXPECT_EQ(eye.dy, 11 - 26500 % 23);
    EXPECT_EQ(eye.frame, 19169 % 3 + 1);
}

TEST_F(EyesTest, EyesStayOnTheSurfaceAndNeverStop) {
    Configure(5, 1);
    Start(400, 120, 50);
    for (int tick = 0; tick < 2000; ++tick) {
        // The eyes are copied by value, since AnimateEyes changes them in place. The index i below
        // pairs them up again and relies on the list keeping its order.
        std::vector<Eye> before;
        for (const Eye* eye : Eyes()) before.push_back(*eye);
        AnimateEyes(screen, sheet);
        size_t i = 0;
        for (const Eye* eye : Eyes()) {
            const Eye& was = before[i++];
            ASSERT_GE(eye->x, 0);
            ASSERT_LE(eye->x, MaxX);
            ASSERT_GE(eye->y, 0);
            ASSERT_LE(eye->y, MaxY);
            ASSERT_NE(eye->dx, 0);
            ASSERT_NE(eye->dy, 0);
            // This also holds for a bounce, where the position on that axis stays the same for the
            // tick.
            ASSERT_LE(std::abs(eye->x - was.x), MaxStep);
            ASSERT_LE(std::abs(eye->y - was.y), MaxStep);
        }
    }
}

TEST_F(EyesTest, BounceStaysPutOnThatAxisAndTurnsAway) {
    Start(161, 75, 1);  // MaxX 100, MaxY 50
    Eye& eye = *EyeList;
    struct Case { int16_t x, y, dx, dy; int16_t wantX, wantY; int signX, signY; };
    // In the first case, x 1 with dx -3 would land on -2, so x stays 1 and dx turns positive,
    // while y moves on from 10 to 12. In the second, 99 + 4 passes MaxX 100, so x stays 99.
    const Case cases[] = {
        {1, 10, -3, 2, 1, 12, +1, +1},     // left edge
        {99, 10, 4, 2, 99, 12, -1, +1},    // right edge
        {10, 2, 3, -5, 13, 2, +1, +1},     // top edge
        {10, 48, -3, 5, 7, 48, -1, -1},    // bottom edge
        {0, 0, -1, -1, 0, 0, +1, +1},      // a corner bounces both
        {100, 50, 2, 2, 100, 50, -1, -1},
    };
    for (const auto& c : cases) {
        // Position and velocity are set afresh for each case, so no case depends on the bounce
        // before it.
        eye.x = c.x, eye.y = c.y, eye.dx = c.dx, eye.dy = c.dy;
        MoveEye(eye);
        EXPECT_EQ(eye.x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(eye.y, c.wantY) << c.x << "," << c.y;
        // Only the direction is compared, with the size limited by MaxStep below; the table
        // doesn't fix the speed after a bounce.
        EXPECT_EQ(eye.dx > 0 ? 1 : -1, c.signX) << c.x << "," << c.y;
        EXPECT_EQ(eye.dy > 0 ? 1 : -1, c.signY) << c.x << "," << c.y;
        EXPECT_LE(std::abs(eye.dx), MaxStep);
        EXPECT_LE(std::abs(eye.dy), MaxStep);
    }
}

TEST_F(EyesTest, AxisExactlyOneCellWideKeepsEveryEyeAtZero) {
    // MaxX is 0 here, so 0 is the only position allowed and a step in either direction has to
    // bounce.
    Start(CELL_WIDTH, 200, 20);
    for (int tick = 0; tick < 200; ++tick) {
        AnimateEyes(screen, sheet);
        for (const Eye* eye : Eyes()) ASSERT_EQ(eye->x, 0);
    }
    FreeEyes();
    Start(300, CELL_HEIGHT, 20);
    for (int tick = 0; tick < 200; ++tick) {
        AnimateEyes(screen, sheet);
        for (const Eye* eye : Eyes()) ASSERT_EQ(eye->y, 0);
    }
}

TEST_F(EyesTest, SurfaceSmallerThanACellDrawsWhatFitsAndStaysInside) {
    Start(40, 10, 5);  // MaxX and MaxY negative
    ASSERT_LT(MaxX, 0);
    ASSERT_LT(MaxY, 0);
    // Recording starts after Start(), so only rectangles from the animation are collected.
    screen.RecordTouches(true);
    AnimateEyes(screen, sheet);
    EXPECT_NE(FrameAt(SHAPE.x + 1, SHAPE.y + 1), 0);  // an eye's corner shows at the origin
    EXPECT_EQ(screen.Pixel(0, 0), BLACK);              // outside the shape the screen stays
    for (int tick = 0; tick < 500; ++tick) AnimateEyes(screen, sheet);
    // The rectangles must already be clipped: a whole 61 by 25 cell at the origin would reach past
    // both 40 and 10.
    for (const Rect& r : screen.TakeTouched()) {
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_LE(r.x + r.width, 40);
        ASSERT_LE(r.y + r.height, 10);
    }
}

TEST_F(EyesTest, FirstTickShowsEveryEyeAtItsStartAndTouchesOnlyCells) {
    Start(640, 480, 10);
    screen.RecordTouches(true);
    // These copies keep the start positions, because the tick also moves the eyes on after drawing
    // them.
    std::vector<Eye> start;
    for (const Eye* eye : Eyes()) start.push_back(*eye);
    AnimateEyes(screen, sheet);

    // The last eye lies on top, so its whole shape shows its start frame.
    const Eye& last = start.back();
    EXPECT_EQ(FrameAt(last.x + SHAPE.x, last.y + SHAPE.y), last.frame);
    EXPECT_EQ(FrameAt(last.x + SHAPE.x + SHAPE.width - 1, last.y + SHAPE.y + SHAPE.height - 1), last.frame);
    // The exact frame can't be expected here, since a later eye may cover this one. Black can't
    // appear either: each eye is erased and drawn at the same place on this tick.
    for (const Eye& eye : start) EXPECT_NE(FrameAt(eye.x + SHAPE.x, eye.y + SHAPE.y), 0);

    // Each eye: one erase at its previous place and one copy at its new one, nothing else.
    const auto touched = screen.TakeTouched();
    ASSERT_EQ(touched.size(), 2 * start.size());
    for (size_t i = 0; i < start.size(); ++i) {
        // The order matters: each eye is erased and drawn before the next one's turn, so its two
        // rectangles are adjacent in the record.
        EXPECT_EQ(touched[2 * i], (Rect{start[i].x, start[i].y, CELL_WIDTH, CELL_HEIGHT}));
        EXPECT_EQ(touched[2 * i + 1], (Rect{start[i].x, start[i].y, CELL_WIDTH, CELL_HEIGHT}));
    }

    // On the next tick the changed pixels lie within the recorded rectangles.
    const Surface before = screen;
    AnimateEyes(screen, sheet);
    const auto next = screen.TakeTouched();
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) {
            // The check goes one way only: a changed pixel must lie in a rectangle, but a
            // rectangle may include pixels that stayed the same.
            if (screen.Pixel(x, y) == before.Pixel(x, y)) continue;
            bool covered = false;
            for (const Rect& r : next) covered |= x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            ASSERT_TRUE(covered) << x << "," << y;
        }
}

TEST_F(EyesTest, DrawingKeepsTheScreenOutsideTheShape) {
    Start(200, 100, 1);
    // A colour other than black lets the checks tell an erased pixel from one that was left alone.
    screen.Fill({0, 0, 200, 100}, 0xFF123456u);
    Eye& eye = *EyeList;
    // Both positions are set alike because erasing works at the previous place and drawing at the
    // current one.
    eye.x = eye.prevX = 20, eye.y = eye.prevY = 10, eye.frame = 2;
    DrawEye(screen, sheet, eye);
    EXPECT_EQ(screen.Pixel(20, 10), 0xFF123456u);
    EXPECT_EQ(screen.Pixel(20 + SHAPE.x, 10 + SHAPE.y), FRAME_COLOURS[1]);
    EraseEye(screen, sheet, eye);
    EXPECT_EQ(screen.Pixel(20 + SHAPE.x, 10 + SHAPE.y), BLACK);
    EXPECT_EQ(screen.Pixel(20, 10), 0xFF123456u);
}

TEST_F(EyesTest, LaterEyeLiesOnTopAndItsEraseBlackensAnEarlierEye) {
    Start(300, 100, 3);
    auto eyes = Eyes();
    // All eyes sit at y 0, so only the x positions decide which cells overlap.
    auto place = [](Eye* eye, int16_t prevX, int16_t x, int16_t frame) {
        eye->prevX = prevX, eye->x = x, eye->y = eye->prevY = 0, eye->frame = eye->prevFrame = frame;
    };
    place(eyes[0], 0, 0, 1);      // drawn first at 0
    place(eyes[1], 30, 200, 2);   // erased at 30 after eye 0 was drawn, drawn at 200
    place(eyes[2], 230, 230, 3);  // drawn over eye 1
    AnimateEyes(screen, sheet);
    EXPECT_EQ(FrameAt(10, 5), 1);
    // With cells 61 wide, x 40 lies both in eye 0's cell (0 to 60) and in the one erased for eye 1
    // (30 to 90).
    EXPECT_EQ(FrameAt(40, 5), 0);   // eye 1's erase blackened eye 0 there
    EXPECT_EQ(FrameAt(210, 5), 2);
    EXPECT_EQ(FrameAt(240, 5), 3);  // eye 2 on top of eye 1
}

TEST_F(EyesTest, FramesFlapAndBlinkOnlyWhenBlinkingIsOn) {
    for (int blinking : {0, 1}) {
        Configure(5, blinking);
        Start(400, 300, 50);
        int closed = 0;
        for (int tick = 0; tick < 400; ++tick) {
            std::vector<int16_t> frames;
            for (const Eye* eye : Eyes()) frames.push_back(eye->frame);
            AnimateEyes(screen, sheet);
            size_t i = 0;
            for (const Eye* eye : Eyes()) {
                const int16_t was = frames[i++];
                EXPECT_EQ(eye->prevFrame, was);
                if (was == 1) {
                    EXPECT_TRUE(eye->frame == 2 || (blinking && eye->frame == 3)) << blinking;
                    // The comparison adds 1 for a step into frame 3 and 0 otherwise.
                    closed += eye->frame == 3;
                } else {
                    // Frames 2 and 3 both return to 1 on the next tick, so an eye leaves frame 1
                    // on about half of the 400 ticks.
                    EXPECT_EQ(eye->frame, 1);
                }
            }
        }
        if (blinking) {
            // About one step out of frame 1 in ten closes the eye: 50 eyes x 200 steps.
            EXPECT_GT(closed, 500);
            EXPECT_LT(closed, 1500);
        } else {
            EXPECT_EQ(closed, 0);
        }
        FreeEyes();
    }
}

}  // namespace
