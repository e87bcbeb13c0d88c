// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/ical_reader.h"
#include "tarvik/exchange/ical_zones.h"

#include "tests/support/refusal_message.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

std::string Calendar(const std::string& inside) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + inside + "BEGIN:VTODO\r\nSUMMARY:x\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
}

std::string Zone(const std::string& name, const std::string& rule, const std::string& start = "16010101T030000") {
    return "BEGIN:VTIMEZONE\r\nTZID:" + name + "\r\nBEGIN:STANDARD\r\nDTSTART:" + start +
           "\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nRRULE:" + rule + "\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
}

std::string RefusalOf(const std::string& text) {
    return test_support::RefusalMessage<IcalReadError>([&] { ReadIcalendar(text); });
}

std::string Repeated(const std::string& piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(IcalReader, ParametersAreCountedOutsideQuotesAndBounded) {
    const std::string quoted = R"(;CN="a;b:c")";
    const struct {
        std::string line, result;
    } cases[] = {
        {"X-A" + Repeated(quoted, 100) + ":x;y\r\n", "accepted"},
        {"X-A" + Repeated(";A=b", 101) + ":x\r\n", "line 3: more than 100 parameters on one content line"},
        {"X-A" + Repeated(";A=b", 60'000) + ":x\r\n", "line 3: more than 100 parameters on one content line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalOf("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + c.line + "END:VCALENDAR\r\n"), c.result)
            << c.line.substr(0, 40);
}

TEST(IcalReader, TimeZoneRulesOfRealShapesOnly) {
    const struct {
        std::string rule, result;
    } cases[] = {
        {"FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10", "accepted"},
        {"FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=8,9,10,11,12,13,14;BYDAY=SU", "accepted"},
        {"FREQ=YEARLY;UNTIL=20060402T070000Z;BYMONTH=4;BYDAY=1SU", "accepted"},
        {"FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=21", "accepted"},
        {"FREQ=YEARLY", "accepted"},
        {"FREQ=SECONDLY", "FREQ=SECONDLY"},
        {"FREQ=MINUTELY;BYSECOND=0,10,20,30,40,50", "FREQ=MINUTELY;BYSECOND=0,10,20,30,40,50"},
        {"FREQ=DAILY", "FREQ=DAILY"},
        {"FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU;BYHOUR=1,2", "FREQ=YEARLY;BYHOUR=1,2;BYDAY=-1SU;BYMONTH=3"},
        {"FREQ=YEARLY;BYDAY=SU", "FREQ=YEARLY;BYDAY=SU"},
        {"FREQ=YEARLY;INTERVAL=2;BYMONTH=3;BYDAY=-1SU", "FREQ=YEARLY;INTERVAL=2;BYDAY=-1SU;BYMONTH=3"},
    };
    for (const auto& c : cases) {
        const std::string refusal = RefusalOf(Calendar("BEGIN:X-NOTE\r\nEND:X-NOTE\r\n" + Zone("Zone", c.rule)));
        EXPECT_EQ(refusal, c.result == "accepted"
                               ? c.result
                               : "line 5: time zone \"Zone\": a rule finer than real zones use: " + c.result);
    }
}

TEST(IcalReader, TimeZonesOfATextChangeABoundedNumberOfTimes) {
    // Forty zones of the tz database's shape, from 1601: a change a year each rule.
    std::string real;
    for (int i = 0; i < 40; ++i)
        real += Zone("R" + std::to_string(i), "FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=8,9,10,11,12,13,14;BYDAY=SU") +
                Zone("S" + std::to_string(i), "FREQ=YEARLY;BYMONTH=11;BYDAY=1SU");
    EXPECT_EQ(RefusalOf(Calendar(real)), "accepted");
    // Every Sunday of March from year 1: some 13,000 changes a zone.
    const std::string zones = Zone("A", "FREQ=YEARLY;BYMONTH=3;BYDAY=SU", "00010301T020000");
    const size_t fit = kMaxZoneChanges / 12'911;
    EXPECT_EQ(RefusalOf(Calendar(Repeated(zones, fit))), "accepted");
    const std::string refusal = RefusalOf(Calendar(Repeated(zones, fit + 1)));
    EXPECT_EQ(refusal, "line " + std::to_string(3 + 9 * fit) + ": time zone \"A\": time zones that change more than " +
                           std::to_string(kMaxZoneChanges) + " times, more than real ones");
}

TEST(IcalReader, NulByteAndMalformedTagsAreRefused) {
    EXPECT_EQ(RefusalOf(Calendar(std::string("X-A:a\0b\r\n", 8))), "line 3: a NUL byte");
    // libical would nest a component that the counts of nesting and tasks never see.
    EXPECT_EQ(RefusalOf(Calendar(Repeated("BEGIN;X=1:X\r\n", 20) + Repeated("END;X=1:X\r\n", 20))),
              "line 3: not valid iCalendar: \"BEGIN;X=1:X\"");
    EXPECT_EQ(RefusalOf("BEGIN;X=1:VCALENDAR\r\nEND:VCALENDAR\r\n"), "line 1: not iCalendar");
    EXPECT_EQ(RefusalOf(Calendar("BEGIN:VTODO\r\nEND: \r\n")), "line 4: not valid iCalendar: \"END:\"");
    EXPECT_EQ(RefusalOf(Calendar("BEGIN:\r\n")), "line 3: not valid iCalendar: \"BEGIN:\"");
    // libical ends a name at a ";" or ":" outside quotes and not after a backslash, less its blanks.
    EXPECT_EQ(RefusalOf(Calendar("BEGIN:VTODO\r\nEND\v:VTODO\r\nEND:VTODO\r\n")),
              "line 5: END:VTODO does not end BEGIN:VCALENDAR of line 1");
}

// The text's bytes are checked before its lines are read: a byte that is not UTF-8 anywhere is
// told first, then a content line too long, then the rest in the order of the lines.
TEST(IcalReader, FaultsOfTheBytesAreToldInTheirOrderWhereverTheyAre) {
    const std::string tooLong = "X-A:" + std::string(270'000, 'a') + "\r\n";
    const struct {
        std::string inside, refusal;
    } cases[] = {
        {tooLong + "X-B:\xC3\r\n", "line 4: not valid UTF-8"},
        {std::string("X-B:a\0b\r\n", 9) + tooLong, "line 4: a content line longer than 256 KiB"},
        {"X-A:" + std::string(140'000, 'a') + "\r\n " + std::string(140'000, 'a') + "\r\n",
         "line 3: a content line longer than 256 KiB"},
    };
    for (const auto& c : cases) EXPECT_EQ(RefusalOf(Calendar(c.inside)), c.refusal) << c.refusal;
}

std::string Vtodo(const std::string& summary) {
    return "BEGIN:VTODO\r\nSUMMARY:" + summary + "\r\nDUE;TZID=Z:20270101T120000\r\nEND:VTODO\r\n";
}

// What a read VTODO by VTODO hands over: each VTODO's summary with its time's zone, and each
// calendar's count of components.
struct Handed : VtodoSink {
    std::vector<std::string> seen;
    void Vtodo(icalcomponent* vtodo) override {
        const icaltimetype due = icalcomponent_get_due(vtodo);
        const char* zone = due.zone ? icaltimezone_get_tzid(const_cast<icaltimezone*>(due.zone)) : nullptr;
        seen.push_back(std::string(icalcomponent_get_summary(vtodo)) + (zone ? " in " + std::string(zone) : ""));
    }
    void Calendar(icalcomponent* calendar) override {
        seen.push_back("calendar of " + std::to_string(icalcomponent_count_components(calendar, ICAL_ANY_COMPONENT)));
    }
};

TEST(IcalReader, ByVtodoHandsEachVtodoWithItsCalendarsZones) {
    const std::string zone = Zone("Z", "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU");
    Handed handed;
    EXPECT_TRUE(ReadIcalendarByVtodo("BEGIN:VCALENDAR\r\n" + zone + Vtodo("a") + "BEGIN:VEVENT\r\nEND:VEVENT\r\n" +
                                         Vtodo("b") + "END:VCALENDAR\r\nBEGIN:VCALENDAR\r\n" + Vtodo("c") + "END:VCALENDAR\r\n",
                                     handed));
    EXPECT_EQ(handed.seen, (std::vector<std::string>{"a in Z", "b in Z", "calendar of 1", "c", "calendar of 0"}));
    // A zone after a task could give its time a meaning it was handed over without.
    Handed late;
    EXPECT_FALSE(ReadIcalendarByVtodo("BEGIN:VCALENDAR\r\n" + Vtodo("a") + zone + "END:VCALENDAR\r\n", late));
}

TEST(IcalReader, ByVtodoRefusesAsTheWholeRead) {
    const std::string bad = Zone("Z", "FREQ=DAILY");
    const struct {
        std::string text, refusal;
    } cases[] = {
        {Calendar(bad + Vtodo("a")), "line 3: time zone \"Z\": a rule finer than real zones use: FREQ=DAILY"},
        // The zone is told at the calendar's end, as the whole read tells it: a fault before wins.
        {Calendar(bad + Vtodo("a") + "X\r\n"), "line 16: not valid iCalendar: \"X\""},
    };
    for (const auto& c : cases) {
        Handed handed;
        EXPECT_EQ(test_support::RefusalMessage<IcalReadError>([&] { ReadIcalendarByVtodo(c.text, handed); }), c.refusal);
        EXPECT_EQ(RefusalOf(c.text), c.refusal);
    }
}

// The local day, in New York, of a time in a zone of Windows' shape, past libical's last year too.
TEST(IcalZones, LocalTimeOfAZonedTimeFollowsTheRulesPastTheLastExpandedYear) {
    const std::string zone =
        "BEGIN:VTIMEZONE\r\nTZID:W. Europe\r\nBEGIN:STANDARD\r\nDTSTART:16010101T030000\r\nTZOFFSETFROM:+0200\r\n"
        "TZOFFSETTO:+0100\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\nEND:STANDARD\r\nBEGIN:DAYLIGHT\r\n"
        "DTSTART:16010101T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\n"
        "END:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    const struct {
        const char* due;
        int year, month, day, hour;
    } cases[] = {
        {"20270701T030000", 2027, 6, 30, 21}, {"25770701T030000", 2577, 6, 30, 21}, {"29990701T030000", 2999, 6, 30, 21},
        {"29991027T030000", 2999, 10, 26, 22}, {"29990101T120000", 2999, 1, 1, 6},
    };
    for (const auto& c : cases) {
        const auto calendars = ReadIcalendar("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + zone +
                                             "BEGIN:VTODO\r\nDUE;TZID=W. Europe:" + c.due + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
        icalcomponent* vtodo = icalcomponent_get_first_component(calendars.at(0).get(), ICAL_VTODO_COMPONENT);
        const auto local = ZonedTimeInLocalTime(icalcomponent_get_due(vtodo));
        ASSERT_TRUE(local) << c.due;
        EXPECT_EQ((std::array{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour}),
                  (std::array{c.year, c.month, c.day, c.hour}))
            << c.due;
    }
}

}  // namespace
