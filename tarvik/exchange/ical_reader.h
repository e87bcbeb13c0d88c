// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// An iCalendar text read by libical's parser, one content line at a time, so that a fault is told
// with its line and hostile input is refused before it costs much: the nesting of components, the
// VTODOs and the content lines are counted as they come.
#include "tarvik/exchange/ical_mapping.h"

#include <stdexcept>
#include <string_view>
#include <vector>

// Text that is not iCalendar, or more than a list can come from; the message names the line.
class IcalReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The VCALENDARs of the text, in order. A property that libical cannot read is left out of them,
// and told as a warning when asked (where the text itself is kept, it is not lost).
std::vector<IcalComponent> ReadIcalendar(std::string_view text, bool tellUnreadable = true);

// Takes what ReadIcalendarByVtodo hands over, one piece at a time.
class VtodoSink {
public:
    virtual ~VtodoSink() = default;
    // A VTODO of a VCALENDAR, inside a VCALENDAR that holds that calendar's VTIMEZONEs.
    virtual void Vtodo(icalcomponent* vtodo) = 0;
    // A VCALENDAR at its end, without its VTODOs and VTIMEZONEs.
    virtual void Calendar(icalcomponent* calendar) = 0;
};

// As ReadIcalendar (the unreadable properties told), but each VTODO of a VCALENDAR is handed over
// as soon as it ends and freed after, so that the VTODOs are never one tree together. False, the
// read stopped, where a VTIMEZONE follows a VTODO of its calendar, which it may give meaning to:
// such a text is read whole.
bool ReadIcalendarByVtodo(std::string_view text, VtodoSink& sink);
