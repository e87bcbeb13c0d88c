// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/clock.h"

namespace platform {
namespace {
// Keeps one installed clock, which CurrentTime consults on each call. A FixedClock remembers the
// one before it and puts it back at its end, so nested ones must end in reverse order.
const Clock* g_clock = nullptr;
const Clock* g_installed() { return g_clock; }
}  // namespace

std::time_t CurrentTime() { return g_clock ? g_clock->Now() : std::time(nullptr); }
void SetClock(const Clock* clock) { g_clock = clock; }

FixedClock::FixedClock(std::time_t t) : m_time(t), m_previous(g_installed()) { SetClock(this); }
FixedClock::~FixedClock() { SetClock(m_previous); }

std::time_t FixedClock::LocalNoon(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    // A negative value lets mktime determine whether daylight saving time applies.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

}  // namespace platform
