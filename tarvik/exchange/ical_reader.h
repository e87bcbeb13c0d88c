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
