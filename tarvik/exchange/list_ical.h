// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A list as iCalendar: one VCALENDAR of VTODOs (ical_mapping.h), and the items gathered back from
// VCALENDARs, in the list's order where tvk wrote it.
#include "tarvik/exchange/ical_mapping.h"
#include "tarvik/model/tarvik_doc.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// A VCALENDAR as text with CR LF line ends: its head, its VTODOs, its end. listItems, when given,
// says how many items the whole list has (X-TARVIK-ITEMS), so that an empty list is told from a
// calendar without tasks.
std::string CalendarHead(std::optional<size_t> listItems);
// The VTODO of each item as text, rendered on a few threads.
std::vector<std::string> VtodoTexts(const ItemList& items, const std::vector<std::string>& uids, time_t stamp);
inline constexpr std::string_view kCalendarEnd = "END:VCALENDAR\r\n";

// The whole list as one VCALENDAR.
std::string ListToIcs(const ItemList& items, time_t stamp);

// Items gathered from VCALENDARs: VTODOs that tvk wrote in their X-TARVIK-ORDER, the others after
// them in the order met; VEVENTs and other components are skipped and counted.
class VtodoGatherer {
public:
    // Takes the VTODOs of a calendar; IcalReadError past the most a list holds. Warnings name
    // each item by its number, or not at all where the subject (its file) names it.
    void Add(icalcomponent* calendar, bool byNumber = true);
    // Takes one VTODO, inside its VCALENDAR.
    void AddVtodo(icalcomponent* vtodo, bool byNumber = true);
    // Tells what was adjusted so far as warnings about the current subject.
    void TellAdjustments();
    // True when a calendar said it holds an empty list (tvk's export of one).
    bool SawEmptyList() const { return m_sawEmptyList; }
    size_t Skipped() const { return m_skipped; }
    // What the VTODOs held that a list file cannot: counted for a warning.
    struct LeftOut {
        size_t rules = 0, alarms = 0, categories = 0, locations = 0, timesOfDay = 0;
    };
    const LeftOut& Lost() const { return m_lost; }
    const ImportAdjustments& Adjustments() const { return m_adjustments; }
    OwnedItemList TakeItems();

private:
    std::vector<ImportedVtodo> m_items;
    ImportAdjustments m_adjustments;
    size_t m_skipped = 0;
    LeftOut m_lost;
    bool m_sawEmptyList = false;
};

// Tells the adjustments and skipped components as warnings about the current subject.
void WarnAboutImport(const VtodoGatherer& gatherer);

// The items of an iCalendar text, the warnings told; IcalReadError for text that is not
// iCalendar, holds no VTODO (unless it is tvk's export of an empty list) or more than a list holds.
// VTODO by VTODO keeps libical's memory small; Whole reads the same, all calendars in one tree.
enum class IcsReading { VtodoByVtodo, Whole };
OwnedItemList ItemsFromIcs(std::string_view text, IcsReading reading = IcsReading::VtodoByVtodo);
