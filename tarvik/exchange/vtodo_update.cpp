// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/vtodo_update.h"

#include "tarvik/exchange/ical_mapping.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <strings.h>

namespace {

// Carries the changed fields of an item into its existing VTODO text and leaves the other
// properties as they were. UpdateVtodo renders the item as a fresh VTODO, compares each field with
// the value read earlier, and replaces only the properties of those that differ with lines from
// the fresh one. Dates are shifted where possible instead, and completion is rewritten in full
// only when it flips between open and done. StampVtodo comes last and marks the text as revised.
struct PropertyDeleter {
    void operator()(icalproperty* property) const { icalproperty_free(property); }
};
using IcalProperty = std::unique_ptr<icalproperty, PropertyDeleter>;

// The _r call hands over a buffer that the caller must free, so the text is copied first.
std::string PropertyText(icalproperty* property) {
    char* text = icalproperty_as_ical_string_r(property);
    std::string out(text);
    icalmemory_free_buffer(text);
    return out;
}

// The content lines of the component's properties of these names, as libical writes them.
std::string PropertyLines(icalcomponent* component, const std::vector<std::string_view>& names) {
    // Stays empty when no property matches; passed to Replace, that removes the old lines without
    // putting new ones in.
    std::string lines;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        const char* name = icalproperty_kind_to_string(icalproperty_isa(p));
        // The kind of an extension property does not tell its full name, so names such as
        // X-TARVIK-DATE are read from the property itself.
        if (icalproperty_isa(p) == ICAL_X_PROPERTY) name = icalproperty_get_x_name(p);
        for (std::string_view wanted : names)
            if (name && strcasecmp(name, std::string(wanted).c_str()) == 0) lines += PropertyText(p);
    }
    return lines;
}

}  // namespace

// Days since 1 January 1970 in the Gregorian calendar. Years are counted from March, which puts
// the leap day last: 1 January 1970 is day 306 of year 1969, and 584388 + 134685 + 92 - 3 + 306 -
// 719468 gives 0.
long DayNumber(int year, int month, int day) {
    year -= month <= 2;
    // Division truncates toward zero, so negative years are lowered first: year -1 falls in era
    // -1, not 0.
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May.
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
}

namespace {

// This overload hides the global one inside the namespace, so the call needs the leading colons.
long DayNumber(PackedDate date) { return ::DayNumber(DateYear(date), DateMonth(date), DateDay(date)); }

}  // namespace

std::optional<std::string> MovedByDays(const std::string& line, long days) {
    IcalProperty property(icalproperty_new_from_string(line.c_str()));
    if (!property) return std::nullopt;
    icaltimetype time = icalvalue_get_datetimedate(icalproperty_get_value(property.get()));
    if (icaltime_is_null_time(time)) return std::nullopt;
    // Carries over month and year ends: 31 January moved by 1 becomes 1 February, with the time of
    // day kept.
    icaltime_adjust(&time, static_cast<int>(days), 0, 0, 0);
    // Written from its text, as libical writes nothing readable for a year after 3000.
    char text[32];
    if (time.is_date)
        std::snprintf(text, sizeof text, "%04d%02d%02d", time.year, time.month, time.day);
    else
        std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d%s", time.year, time.month, time.day, time.hour,
                      time.minute, time.second, icaltime_is_utc(time) ? "Z" : "");
    icalvalue* value = icalvalue_new_from_string(time.is_date ? ICAL_DATE_VALUE : ICAL_DATETIME_VALUE, text);
    if (!value) return std::nullopt;
    // The property takes ownership of the value, so it is not freed here; parameters such as TZID
    // stay on the line.
    icalproperty_set_value(property.get(), value);
    return PropertyText(property.get());
}

namespace {

std::string UtcStamp(time_t now) {
    struct tm utc {};
    gmtime_r(&now, &utc);
    char text[20];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

void UpdateDate(VtodoText& vtodo, PackedDate old, PackedDate date, icalcomponent* generated) {
    // An X-TARVIK-DATE without DUE leaves no source, so the date is written anew instead of
    // shifted.
    const char* source = vtodo.Has("DUE") ? "DUE" : vtodo.Has("X-TARVIK-DATE") ? nullptr
                         : vtodo.Has("DTSTART") ? "DTSTART" : nullptr;
    if (source && IsCalendarDate(old) && IsCalendarDate(date)) {
        // A shift keeps the time and zone: from 7 to 10 May, DUE:19940507T170000Z becomes
        // DUE:19940510T170000Z.
        const long days = DayNumber(date) - DayNumber(old);
        if (auto moved = MovedByDays(vtodo.Properties(source).front(), days)) {
            vtodo.Replace({source}, *moved);
            // A start after the new due date would make the task invalid: it moves along.
            if (std::string_view(source) == "DUE" && vtodo.Has("DTSTART") && days < 0) {
                if (auto start = MovedByDays(vtodo.Properties("DTSTART").front(), days)) vtodo.Replace({"DTSTART"}, *start);
            }
            return;
        }
    }
    // Reached when there is nothing to shift, either date is no calendar date, or the shift
    // failed.
    std::vector<std::string_view> replaced{"DUE", "X-TARVIK-DATE"};
    // A start that served as the date must not outlive it once the new date is no calendar date.
    if (source && std::string_view(source) == "DTSTART" && !IsCalendarDate(date)) replaced.push_back("DTSTART");
    vtodo.Replace(replaced, PropertyLines(generated, {"DUE", "X-TARVIK-DATE"}));
}

void UpdateCompleted(VtodoText& vtodo, int16_t old, int16_t completed, icalcomponent* generated) {
    // The stored number may change without the state changing: from 1 to 2 the task stays done, so
    // its STATUS and COMPLETED time are kept.
    if ((old != 0) == (completed != 0)) {
        vtodo.Replace({"X-TARVIK-COMPLETED"}, PropertyLines(generated, {"X-TARVIK-COMPLETED"}));
        return;
    }
    std::string lines = PropertyLines(generated, {"STATUS", "COMPLETED", "X-TARVIK-COMPLETED"});
    if (completed != 0) lines += "PERCENT-COMPLETE:100\r\n";
    // PERCENT-COMPLETE is removed on reopening too, since no line for it was added.
    vtodo.Replace({"STATUS", "COMPLETED", "PERCENT-COMPLETE", "X-TARVIK-COMPLETED"}, lines);
}

}  // namespace

// asRead must hold the values read from this same vtodo, or changes are missed or overwritten.
void UpdateVtodo(VtodoText& vtodo, const ItemValues& asRead, const CTarvikItem& item, time_t now) {
    // Only a source of property lines; its empty UID never reaches the task.
    const IcalComponent generated = ItemToVtodo(item, "", 0, now);
    if (asRead.task != item.m_strTask)
        vtodo.Replace({"SUMMARY", "X-TARVIK-TASK"}, PropertyLines(generated.get(), {"SUMMARY", "X-TARVIK-TASK"}));
    if (asRead.note != item.m_strNote)
        vtodo.Replace({"DESCRIPTION", "X-TARVIK-NOTE"}, PropertyLines(generated.get(), {"DESCRIPTION", "X-TARVIK-NOTE"}));
    if (asRead.date != item.m_date) UpdateDate(vtodo, asRead.date, item.m_date, generated.get());
    if (asRead.priority != item.m_nPriority)
        vtodo.Replace({"PRIORITY", "X-TARVIK-PRIORITY"}, PropertyLines(generated.get(), {"PRIORITY", "X-TARVIK-PRIORITY"}));
    if (asRead.completed != item.m_bCompleted) UpdateCompleted(vtodo, asRead.completed, item.m_bCompleted, generated.get());

    // Runs even when no field differed, so every call raises SEQUENCE.
    StampVtodo(vtodo, now);
}

void StampVtodo(VtodoText& vtodo, time_t now) {
    const std::string stamp = UtcStamp(now);
    vtodo.Replace({"DTSTAMP"}, "DTSTAMP:" + stamp + "\r\n");
    vtodo.Replace({"LAST-MODIFIED"}, "LAST-MODIFIED:" + stamp + "\r\n");
    const auto sequence = vtodo.Properties("SEQUENCE");
    // A missing SEQUENCE counts as 0, so the first stamp writes 1; SEQUENCE:4 becomes 5.
    const long old = sequence.empty() ? 0 : std::strtol(sequence.front().substr(sequence.front().find(':') + 1).c_str(), nullptr, 10);
    vtodo.Replace({"SEQUENCE"}, "SEQUENCE:" + std::to_string(old + 1) + "\r\n");
}
