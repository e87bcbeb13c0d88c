// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// One item as an iCalendar VTODO and back (libical), every stored value kept:
//   task -> SUMMARY, note -> DESCRIPTION (CR LF as line breaks), a whole calendar date -> DUE as a
//   DATE; any other date -> X-TARVIK-DATE:M/D/Y with blank parts empty (no date at all: nothing);
//   priority Urgent, Important, Optional -> PRIORITY 1, 5, 9, any other -> X-TARVIK-PRIORITY;
//   completed 0 -> STATUS:NEEDS-ACTION, else STATUS:COMPLETED with COMPLETED, and a value other
//   than 1 in X-TARVIK-COMPLETED; a text that iCalendar cannot carry byte for byte (control
//   characters, a line break that is not CR LF, the five bytes Windows-1252 leaves undefined) also
//   goes as its bytes in hexadecimal into X-TARVIK-TASK or X-TARVIK-NOTE;
//   UID and X-TARVIK-ORDER (the place in the list, from 1) say which item it is.
// A VTODO that another program wrote (no X-TARVIK-ORDER) maps by the same rules in reverse:
// PRIORITY 1-4 Urgent, 5 Important, 6-9 Optional, 0 or none no priority; DUE or else DTSTART as the date, in
// local time (a TZID without VTIMEZONE may be a Windows zone name), a day no calendar has as no date;
// STATUS:COMPLETED or CANCELLED, COMPLETED or PERCENT-COMPLETE:100 as completed. An X- value that
// no longer fits what another program changed beside it gives way to that change.
#include "tarvik/model/tarvik_doc.h"

#include <libical/ical.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct IcalComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using IcalComponent = std::unique_ptr<icalcomponent, IcalComponentDeleter>;

// A date that DUE can hold as a DATE: every part set, a real day of years 1 to 9999.
bool IsCalendarDate(PackedDate date);

// An X- property's value, and adding one.
std::optional<std::string> FindXProperty(icalcomponent* component, const char* name);
void AddXProperty(icalcomponent* component, const char* name, const std::string& value);

// The UIDs of a list's items, in its order: from the task and the place among the items with the
// same task, so that a changed date, priority, note or mark keeps the UID.
std::vector<std::string> ItemUids(const ItemList& items);

// The VTODO of an item at a place (from 1) in the list, or of an item whose place nobody keeps
// (order 0: no X-TARVIK-ORDER); stamp is DTSTAMP and, for a completed item, COMPLETED.
IcalComponent ItemToVtodo(const CTarvikItem& item, const std::string& uid, size_t order, time_t stamp);

// What an import changed to fit a list, for the warnings.
struct ImportAdjustments {
    size_t replacedCharacters = 0;       // characters a list cannot hold, now "?"
    // "the task of item 3 was cut to 50 characters", "item 4: DUE 20260229 is no real day; ...",
    // an unknown TZID
    std::vector<std::string> told;
};

struct ImportedVtodo {
    std::unique_ptr<CTarvikItem> item;
    std::optional<size_t> order;  // X-TARVIK-ORDER, for a VTODO that tvk wrote
};

// Tells the adjustments as warnings about the current subject.
void WarnAboutAdjustments(const ImportAdjustments& adjustments);

// The first of each property of a VTODO that an import reads, found in one walk over them.
struct VtodoProperties {
    icalproperty *summary = nullptr, *description = nullptr, *due = nullptr, *start = nullptr, *priority = nullptr,
                 *status = nullptr, *completed = nullptr, *percentComplete = nullptr, *rule = nullptr,
                 *recurrenceDate = nullptr, *categories = nullptr, *location = nullptr;
    // The values of tvk's own X- properties, nullptr where there is none: the place, the date, the
    // priority, the mark, the task's and the note's bytes.
    const char *order = nullptr, *date = nullptr, *storedPriority = nullptr, *storedCompleted = nullptr,
               *taskBytes = nullptr, *noteBytes = nullptr;
};
VtodoProperties PropertiesOf(icalcomponent* vtodo);

// The item of a VTODO (inside its VCALENDAR, whose VTIMEZONEs give the TZIDs their meaning);
// itemName ("item 7") names it in the warnings, or nothing where the subject (its file) does.
ImportedVtodo ItemFromVtodo(icalcomponent* vtodo, const VtodoProperties& properties, const std::string& itemName,
                            ImportAdjustments& adjustments);
