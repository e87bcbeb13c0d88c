// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/ical_zones.h"

#include <algorithm>
#include <iterator>

namespace {

// libical expands a zone's changes no further than this year (with a 64-bit time_t).
constexpr int kLastExpandedYear = 2582;
// The Gregorian calendar repeats itself, weekdays included, every 400 years; so do yearly rules.
constexpr int kCalendarCycle = 400;

template <size_t N>
size_t Values(const short (&list)[N]) {
    size_t count = 0;
    while (count < N && list[count] != ICAL_RECURRENCE_ARRAY_MAX) ++count;
    return count;
}

// The most changes a rule of real zones' shape makes in a year, or nothing for another shape:
// yearly, in one month, on one weekday (the second Sunday, the last one) or on days of the month
// (with a weekday: the first Sunday on or after the 8th).
std::optional<size_t> ChangesInAYear(const icalrecurrencetype& rule) {
    const size_t months = Values(rule.by_month), weekdays = Values(rule.by_day), days = Values(rule.by_month_day);
    if (rule.freq != ICAL_YEARLY_RECURRENCE || rule.interval != 1 || rule.rscale || months > 1 || weekdays > 1 ||
        days > 7 || ((weekdays || days) && months != 1) || Values(rule.by_second) || Values(rule.by_minute) ||
        Values(rule.by_hour) || Values(rule.by_year_day) || Values(rule.by_week_no) || Values(rule.by_set_pos))
        return std::nullopt;
    constexpr size_t kWeekdaysInAMonth = 5;
    if (!weekdays) return std::max<size_t>(days, 1);
    if (icalrecurrencetype_day_position(rule.by_day[0]) != 0) return 1;
    if (!days) return kWeekdaysInAMonth;
    // A weekday falls on the days of the month that lie whole weeks apart: on one of 8 to 14.
    size_t sameWeekday[7] = {};
    for (size_t i = 0; i < days; ++i) {
        if (rule.by_month_day[i] < 0) return std::min(days, kWeekdaysInAMonth);  // from the month's end
        ++sameWeekday[rule.by_month_day[i] % 7];
    }
    return *std::max_element(std::begin(sameWeekday), std::end(sameWeekday));
}

std::string RuleText(icalrecurrencetype rule) {
    char* text = icalrecurrencetype_as_string_r(&rule);
    std::string out = text ? text : "";
    icalmemory_free_buffer(text);
    constexpr size_t kShown = 60;
    return out.size() > kShown ? out.substr(0, kShown) + "..." : out;
}

// The changes libical makes of one STANDARD or DAYLIGHT, at most; nothing for a rule of another shape.
std::optional<size_t> ChangesOf(icalcomponent* observance, std::string& badRule) {
    size_t changes = 1;  // DTSTART
    const icaltimetype start = icalcomponent_get_dtstart(observance);
    for (icalproperty* p = icalcomponent_get_first_property(observance, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(observance, ICAL_ANY_PROPERTY)) {
        if (icalproperty_isa(p) == ICAL_RDATE_PROPERTY) ++changes;
        if (icalproperty_isa(p) != ICAL_RRULE_PROPERTY) continue;
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        const auto perYear = ChangesInAYear(rule);
        if (!perYear) {
            badRule = RuleText(rule);
            return std::nullopt;
        }
        const int last = icaltime_is_null_time(rule.until) ? kLastExpandedYear : std::min(rule.until.year, kLastExpandedYear);
        const size_t years = static_cast<size_t>(std::max(last - start.year + 1, 0));
        const size_t made = *perYear * years;
        changes += rule.count > 0 ? std::min(made, static_cast<size_t>(rule.count)) : made;
    }
    return changes;
}

std::string ZoneName(icalcomponent* zone) {
    const icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
    const char* name = tzid ? icalproperty_get_tzid(tzid) : nullptr;
    return name ? "time zone \"" + std::string(name) + "\"" : "a time zone";
}

}  // namespace

std::optional<TimezoneFault> FindTimezoneFault(icalcomponent* calendar, size_t& changesLeft) {
    size_t index = 0;
    for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone;
         zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT), ++index) {
        for (icalcomponent* c = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT) continue;
            std::string badRule;
            const auto changes = ChangesOf(c, badRule);
            if (!changes) return TimezoneFault{index, ZoneName(zone) + ": a rule finer than real zones use: " + badRule};
            if (*changes > changesLeft)
                return TimezoneFault{index, ZoneName(zone) + ": time zones that change more than " +
                                                std::to_string(kMaxZoneChanges) + " times, more than real ones"};
            changesLeft -= *changes;
        }
    }
    return std::nullopt;
}

std::optional<std::tm> ZonedTimeInLocalTime(icaltimetype time) {
    // libical expands a zone up to five years past the year asked for, or past this year, and
    // expands all of it again for each later year: a time past that asks for the last year first,
    // so that a zone is expanded twice at most. A time after the last year is moved back by whole
    // cycles.
    constexpr int kCoverage = 5;
    static const int kFirstCovered = icaltime_today().year + kCoverage;
    const int cycles = time.year > kLastExpandedYear ? (time.year - kLastExpandedYear + kCalendarCycle - 1) / kCalendarCycle : 0;
    time.year -= cycles * kCalendarCycle;
    if (time.zone && time.zone != icaltimezone_get_utc_timezone() && time.year > kFirstCovered) {
        icaltimetype last = time;
        last.year = kLastExpandedYear - kCoverage;
        icaltimezone_get_utc_offset(const_cast<icaltimezone*>(time.zone), &last, nullptr);
    }
    const time_t when = icaltime_as_timet_with_zone(time, time.zone);
    std::tm local{};
    if (!localtime_r(&when, &local)) return std::nullopt;
    local.tm_year += cycles * kCalendarCycle;
    return local;
}
