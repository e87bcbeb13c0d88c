// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A stored task changed in place to its item's new values: only the properties of the values
// that changed are written, with the stamps that tell other programs it changed.
#include "tarvik/exchange/calendar_text.h"
#include "tarvik/model/tarvik_item.h"

#include <ctime>
#include <optional>
#include <string>

// The values of an item that the mapping stores, for telling what a user changed.
struct ItemValues {
    explicit ItemValues(const CTarvikItem& item)
        : task(item.m_strTask), note(item.m_strNote), date(item.m_date), completed(item.m_bCompleted),
          priority(item.m_nPriority) {}
    bool operator==(const ItemValues&) const = default;
    // The same as comparing with ItemValues(item), without copying its texts.
    bool Matches(const CTarvikItem& item) const {
        return date == item.m_date && completed == item.m_bCompleted && priority == item.m_nPriority &&
               task == item.m_strTask && note == item.m_strNote;
    }
    void CopyTo(CTarvikItem& item) const {
        item.m_strTask = task, item.m_strNote = note, item.m_date = date;
        item.m_bCompleted = completed, item.m_nPriority = priority;
    }

    ItemText task, note;
    PackedDate date;
    int16_t completed, priority;
};

// Days since 1/1/1970 of a day of the proleptic Gregorian calendar.
long DayNumber(int year, int month, int day);
// A DUE or DTSTART content line (unfolded, no line end) moved by whole days in its own time
// zone, as libical writes it; nothing when libical cannot read it.
std::optional<std::string> MovedByDays(const std::string& line, long days);

// Writes into the task those values of item that differ from asRead: SUMMARY, DESCRIPTION, the
// date part of DUE (or of DTSTART where the date came from it, moved by the same days so that
// the time of day and TZID stay), PRIORITY, STATUS with COMPLETED and PERCENT-COMPLETE; then sets
// DTSTAMP and LAST-MODIFIED to now and raises SEQUENCE. Nothing else changes.
void UpdateVtodo(VtodoText& vtodo, const ItemValues& asRead, const CTarvikItem& item, time_t now);
// Only the stamps: DTSTAMP and LAST-MODIFIED now, SEQUENCE one higher.
void StampVtodo(VtodoText& vtodo, time_t now);
