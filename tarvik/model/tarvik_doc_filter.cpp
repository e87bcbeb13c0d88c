// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The search filter: which items of m_allItems the shown list holds.
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/tarvik_strings.h"

#include "platform/core/ansi_text.h"
#include "platform/core/clock.h"
#include "platform/core/message_box.h"

#include <optional>
#include <string_view>

namespace {

constexpr std::time_t kSecondsPerDay = 86400;

struct DateWindow {
    PackedDate from = DATE_UNSET;
    PackedDate to = DATE_UNSET;
    bool Holds(PackedDate date) const {
        return !(from != DATE_UNSET && date < from) && !(to != DATE_UNSET && date > to);
    }
};

// The search's Today, which reminders share.
DateWindow TodayWindow(PackedDate today) { return {today, today}; }

DateWindow WindowFor(int dateMode, PackedDate rangeFrom, PackedDate rangeTo, std::time_t now) {
    switch (dateMode) {
    case DATE_TODAY: return TodayWindow(DateFromTime(now));
    case DATE_THIS_WEEK: {  // Sunday to Saturday
        std::tm local{};
        localtime_r(&now, &local);
        const int weekday = local.tm_wday;
        // Whole days counted from midday, so that a daylight-saving change in the week cannot
        // move an end into the day before or after.
        local.tm_hour = 12;
        local.tm_min = local.tm_sec = 0;
        local.tm_isdst = -1;
        const std::time_t midday = std::mktime(&local);
        return {DateFromTime(midday - weekday * kSecondsPerDay), DateFromTime(midday + (6 - weekday) * kSecondsPerDay)};
    }
    case DATE_THIS_MONTH: {
        const PackedDate today = DateFromTime(now);
        const int month = DateMonth(today), year = static_cast<uint16_t>(DateYear(today));
        return {MakeDate(month, 1, year), MakeDate(month, DaysInMonth(month, year), year)};
    }
    case DATE_RANGE: return {rangeFrom, rangeTo};
    default: return {};
    }
}

// A date without a year falls on today's month and day; 29 February on the 28th when there is none.
bool FallsOnThisYear(PackedDate date, PackedDate today) {
    const int month = DateMonth(date), day = DateDay(date);
    if (DateYear(date) != -1 || month == -1 || day == -1 || month != DateMonth(today)) return false;
    const int year = static_cast<uint16_t>(DateYear(today));
    return day == DateDay(today) || (month == 2 && day == 29 && !IsLeapYear(year) && DateDay(today) == 28);
}

bool IsWholeDate(PackedDate date) { return DateYear(date) != -1 && DateMonth(date) != -1 && DateDay(date) != -1; }

bool PriorityShown(int priority, int mask) {
    switch (priority) {
    case PRIORITY_URGENT: return (mask & SHOW_URGENT) != 0;
    case PRIORITY_IMPORTANT: return (mask & SHOW_IMPORTANT) != 0;
    case PRIORITY_OPTIONAL: return (mask & SHOW_OPTIONAL) != 0;
    default: return false;
    }
}

// The first occurrence of pattern in text with both upper-cased, without copying the text.
size_t FindIgnoringCase(std::string_view text, std::string_view pattern) {
    const std::string upperPattern = platform::AnsiUpper(pattern);
    const unsigned char first = static_cast<unsigned char>(upperPattern[0]);
    for (size_t i = 0; i + pattern.size() <= text.size(); ++i) {
        if (platform::AnsiUpperByte(static_cast<unsigned char>(text[i])) != first) continue;
        size_t k = 1;
        while (k < pattern.size() && platform::AnsiUpperByte(static_cast<unsigned char>(text[i + k])) ==
                                         static_cast<unsigned char>(upperPattern[k]))
            ++k;
        if (k == pattern.size()) return i;
    }
    return std::string::npos;
}

// Over owned or borrowed items alike.
template <class List>
DueItems DueItemsOf(const List& items, PackedDate today) {
    const DateWindow todayWindow = TodayWindow(today);
    DueItems due;
    for (const auto& entry : items) {
        CTarvikItem* item = &*entry;
        if (item->m_bCompleted) continue;
        const bool overdue = IsWholeDate(item->m_date) && item->m_date < today;
        if (overdue || todayWindow.Holds(item->m_date) || FallsOnThisYear(item->m_date, today)) {
            due.items.push_back(item);
            due.nOverdue += overdue;
        }
    }
    return due;
}

}  // namespace

DueItems FindDueItems(const ItemList& items, PackedDate today) { return DueItemsOf(items, today); }
DueItems FindDueItems(const OwnedItemList& items, PackedDate today) { return DueItemsOf(items, today); }

bool CTarvikDoc::TextMatches(std::string_view text, std::string_view pattern, bool bCaseSensitive,
                             bool bWholeWord) {
    if (pattern.empty()) return true;
    const size_t found = bCaseSensitive ? text.find(pattern) : FindIgnoringCase(text, pattern);
    if (found == std::string_view::npos) return false;
    if (!bWholeWord) return true;
    const size_t end = found + pattern.size();
    if (found > 0 && platform::IsCharAlphaNumeric(static_cast<unsigned char>(text[found - 1]))) return false;
    if (end < text.size() && platform::IsCharAlphaNumeric(static_cast<unsigned char>(text[end]))) return false;
    return true;
}

void CTarvikDoc::ApplyFilter() {
    ItemList passed;
    // The clock is read once, when the first item needs it, so one rebuild uses one "today".
    std::optional<DateWindow> window;
    for (size_t i = 0; i < m_allItems.size(); ++i) {
        // Items and their texts lie scattered in memory; asking for the next ones early saves the waits.
        if (i + 16 < m_allItems.size()) __builtin_prefetch(m_allItems[i + 16].get());
        if (i + 8 < m_allItems.size()) __builtin_prefetch(m_allItems[i + 8]->m_strTask.data());
        CTarvikItem* item = m_allItems[i].get();
        if (!m_bShowAll) {
            const bool taskMatches = TextMatches(item->m_strTask, m_strFindTask, m_bCaseSensitive, m_bWholeWord);
            const bool noteMatches = TextMatches(item->m_strNote, m_strFindNote, m_bCaseSensitive, m_bWholeWord);
            if (!taskMatches || !noteMatches) continue;
            if (!PriorityShown(item->m_nPriority, m_nPriorityMask)) continue;
            if (!window) window = WindowFor(m_nDateMode, m_dateFrom, m_dateTo, platform::CurrentTime());
            if (!window->Holds(item->m_date)) continue;
        }
        passed.push_back(item);
    }
    if (passed.empty()) {
        platform::ShowMessage(IDS_NO_ITEMS_FOUND);
        return;
    }
    m_shownItems.swap(passed);
}
