// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A calendar's time zones kept from costing without bound. libical turns a VTIMEZONE's rules into
// every change they make up to the year it converts a time in, and does it again for each later
// year asked for; real zones change a few times a year by yearly rules.
#include <libical/ical.h>

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>

// The most changes the zones of one text may make up to libical's last year: a zone of Windows'
// shape, yearly from 1601, makes some 2,000.
constexpr size_t kMaxZoneChanges = 100'000;

struct TimezoneFault {
    size_t zone;  // which VTIMEZONE of the calendar, from 0
    std::string problem;
};

// The first VTIMEZONE of the calendar with a rule finer than real zones use, or that takes the
// changes of the text past changesLeft, which it counts down.
std::optional<TimezoneFault> FindTimezoneFault(icalcomponent* calendar, size_t& changesLeft);

// A time with a zone (a TZID or UTC) in local time, as localtime_r gives it.
std::optional<std::tm> ZonedTimeInLocalTime(icaltimetype time);
