// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The current time, replaceable so that tests can fix "today".
#include <ctime>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::time_t Now() const = 0;
};

// The installed clock's time; the system clock when none is installed.
std::time_t CurrentTime();
void SetClock(const Clock* clock);

// A clock standing still at a given moment; installs itself for its lifetime.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::time_t t);
    ~FixedClock() override;
    std::time_t Now() const override { return m_time; }
    void Set(std::time_t t) { m_time = t; }
    // A local time point at noon of the given day, for tests that need a known "today".
    static std::time_t LocalNoon(int year, int month, int day);

private:
    std::time_t m_time;
    const Clock* m_previous;
};

}  // namespace platform
