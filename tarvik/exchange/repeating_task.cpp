// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/repeating_task.h"

#include "tarvik/exchange/vtodo_update.h"

#include <libical/ical.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Finds where a repeating task goes on and builds the task for that date. NextOccurrence takes
// DTSTART, or else DUE, as the current date, has NextDay find the earliest later day, and shifts
// both properties by the same number of days, so the span between them stays. It edits a copy and
// leaves the given task as it was. EndSeries edits its task in place and removes the rules that
// NextOccurrence reads, so it has to come second.
const std::vector<std::string_view> kRuleProperties{"RRULE", "RDATE", "EXDATE", "EXRULE"};

// For DTSTART;TZID="a:b":19940507 this gives 19940507; a line without such a colon gives an empty
// text.
std::string ValueOf(const std::string& line) {
    // The value follows the first colon outside quotes of the parameters.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ':' && !quoted) return line.substr(i + 1);
    }
    return {};
}

// Nothing for a line that libical cannot parse or whose value is no date.
std::optional<icaltimetype> TimeOf(const std::string& line) {
    icalproperty* property = icalproperty_new_from_string(line.c_str());
    if (!property) return std::nullopt;
    const icaltimetype time = icalvalue_get_datetimedate(icalproperty_get_value(property));
    icalproperty_free(property);
    if (icaltime_is_null_time(time)) return std::nullopt;
    return time;
}

// Drops the time of day, so a later hour on the same day does not count as a later occurrence.
long DayOf(const icaltimetype& time) { return DayNumber(time.year, time.month, time.day); }

// The first day of the series after the given one, from its rules and its dates.
std::optional<long> NextDay(const VtodoText& task, const icaltimetype& start) {
    const long current = DayOf(start);
    std::optional<long> next;
    // Keeps the earliest day strictly after the current one: with current 100, the days 100, 107
    // and 103 leave 103.
    const auto consider = [&](long day) {
        if (day > current && (!next || day < *next)) next = day;
    };
    for (const std::string& line : task.Properties("RRULE")) {
        const icalrecurrencetype rule = icalrecurrencetype_from_string(ValueOf(line).c_str());
        if (rule.freq == ICAL_NO_RECURRENCE) continue;
        icalrecur_iterator* occurrences = icalrecur_iterator_new(rule, start);
        if (!occurrences) continue;
        constexpr int kMostLookedAt = 1000;  // a rule that matches nothing soon
        for (int i = 0; i < kMostLookedAt; ++i) {
            const icaltimetype when = icalrecur_iterator_next(occurrences);
            if (icaltime_is_null_time(when)) break;
            // Occurrences come in ascending order, so the first one on a later day settles this
            // rule.
            if (DayOf(when) > current) {
                consider(DayOf(when));
                break;
            }
        }
        icalrecur_iterator_free(occurrences);
    }
    for (const std::string& line : task.Properties("RDATE")) {
        size_t from = 0;
        const std::string values = ValueOf(line);
        // The name and parameters up to the colon go before each value again, so that TimeOf
        // parses every date of a comma-separated list with its own VALUE or TZID.
        const std::string head = line.substr(0, line.size() - values.size());
        while (from <= values.size()) {
            // Without a further comma the value runs to the end, and from then passes the size,
            // which ends the loop.
            const size_t comma = std::min(values.find(',', from), values.size());
            if (const auto when = TimeOf(head + values.substr(from, comma - from))) consider(DayOf(*when));
            from = comma + 1;
        }
    }
    return next;
}

}  // namespace

bool IsRepeating(const VtodoText& task) { return task.Has("RRULE") || task.Has("RDATE"); }

std::optional<std::string> NextOccurrence(const VtodoText& task, const std::string& uid, time_t now) {
    const char* anchor = task.Has("DTSTART") ? "DTSTART" : task.Has("DUE") ? "DUE" : nullptr;
    if (!anchor) return std::nullopt;
    const auto start = TimeOf(task.Properties(anchor).front());
    if (!start) return std::nullopt;
    const auto next = NextDay(task, *start);
    if (!next) return std::nullopt;
    // At least 1, since NextDay gives only days after the start.
    const long days = *next - DayOf(*start);
    VtodoText occurrence = task;
    for (const char* name : {"DTSTART", "DUE"}) {
        if (!occurrence.Has(name)) continue;
        const auto moved = MovedByDays(occurrence.Properties(name).front(), days);
        if (!moved) return std::nullopt;
        occurrence.Replace({name}, *moved);
    }
    // A rule that counts its occurrences has one fewer left.
    const std::vector<std::string> rules = occurrence.Properties("RRULE");
    std::string counted;
    for (const std::string& rule : rules) {
        icalrecurrencetype recurrence = icalrecurrencetype_from_string(ValueOf(rule).c_str());
        // COUNT=5 becomes COUNT=4; a rule without COUNT has 0 here and stays unlimited.
        if (recurrence.count > 1) --recurrence.count;
        char* text = icalrecurrencetype_as_string_r(&recurrence);
        counted += rule.substr(0, rule.size() - ValueOf(rule).size()) + (text ? text : ValueOf(rule)) + "\r\n";
        icalmemory_free_buffer(text);
    }
    // All rules are rewritten as soon as one counts, since Replace works on the whole RRULE name;
    // otherwise their original text stays.
    if (std::any_of(rules.begin(), rules.end(), [](const std::string& rule) { return rule.find("COUNT=") != std::string::npos; }))
        occurrence.Replace({"RRULE"}, counted);
    occurrence.Replace({"UID"}, "UID:" + uid + "\r\n");
    occurrence.Replace({"STATUS", "COMPLETED", "PERCENT-COMPLETE"}, "STATUS:NEEDS-ACTION\r\n");
    StampVtodo(occurrence, now);
    // Has to follow StampVtodo, which writes a SEQUENCE of its own.
    occurrence.Replace({"SEQUENCE"}, "");  // a new task
    return occurrence.Text();
}

// The exception dates and rules go too, as nothing is left for them to exclude.
void EndSeries(VtodoText& task) { task.Replace(kRuleProperties, ""); }
