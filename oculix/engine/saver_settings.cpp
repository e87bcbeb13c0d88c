#include "oculix/engine/saver_settings.h"

#include "oculix/engine/animation_tables.h"
#include "oculix/engine/eyes.h"

namespace oculix {

int16_t PWProtected = 0, Speed = SPEED_LEVELS.size(), NumOculix = 3;

namespace {
constexpr int16_t ANY_LOW = std::numeric_limits<int16_t>::min();
constexpr int16_t ANY_HIGH = std::numeric_limits<int16_t>::max();
}  // namespace

const std::array<SaverSetting, 4> SAVER_SETTINGS{{
    {&PWProtected, 1000, ANY_LOW, ANY_HIGH, 0, 108, 0, 0},
    {&Blinking, 750, 0, 1, 1, 1001, 0, 0},
    {&Speed, 400, 1, SPEED_LEVELS.size(), SPEED_LEVELS.size(), 101, SPEED_LEVELS.front().textId,
     SPEED_LEVELS.size()},
    {&NumOculix, 500, 1, EYE_COUNTS.size(), 3, 106, 501, EYE_COUNTS.size()},
}};

void ApplySpeed() {
    const SpeedLevel& level = SPEED_LEVELS[Speed - 1];
    MaxStep = level.maxStep;
    TickInterval = level.tickInterval;
}

}  // namespace oculix
