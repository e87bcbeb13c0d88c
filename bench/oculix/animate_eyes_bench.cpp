// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// One animation tick of the saver at its largest: 50 eyes on a 1920 x 1080 screen.
#include <benchmark/benchmark.h>

#include "oculix/engine/animation_tables.h"
#include "oculix/engine/eyes.h"
#include "oculix/engine/sprite_layout.h"

namespace {

void AnimateEyesTick(benchmark::State& state) {
    using namespace oculix;
    // The work per pixel does not depend on the picture, so a plain sheet of the right size will do.
    const Surface sheet(SHEET_WIDTH, SHEET_HEIGHT, WHITE);
    Surface screen(state.range(0), state.range(1), BLACK);
    MaxStep = SPEED_LEVELS.back().maxStep;
    Blinking = 1;
    StartEyes(screen, screen.Width(), screen.Height(), EYE_COUNTS.back());
    screen.RecordTouches(true);
    for (auto _ : state) {
        AnimateEyes(screen, sheet);
        benchmark::DoNotOptimize(screen.TakeTouched());
    }
    FreeEyes();
}
BENCHMARK(AnimateEyesTick)->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
