// The search filter: which items of m_allItems the shown list holds.
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/tarvik_strings.h"

#include "platform/core/ansi_text.h"
#include "platform/core/clock.h"
#include "platform/core/message_box.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::time_t kSecondsPerDay = 86400;

struct DateWindow {
    PackedDate from = DATE_UNSET;
    PackedDate to = DATE_UNSET;
    bool Holds(PackedDate date) const {
        return !(from != DATE_UNSET && date < from) && !(to != DATE_UNSET && date > to);
    }
};

DateWindow WindowFor(int dateMode, PackedDate rangeFrom, PackedDate rangeTo, std::time_t now) {
    switch (dateMode) {
    case DATE_TODAY: {
        const PackedDate today = DateFromTime(now);
        return {today, today};
    }
    case DATE_THIS_WEEK: {  // Sunday to Saturday
        std::tm local{};
        localtime_r(&now, &local);
        return {DateFromTime(now - local.tm_wday * kSecondsPerDay),
                DateFromTime(now + (6 - local.tm_wday) * kSecondsPerDay)};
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

bool PriorityShown(int priority, int mask) {
    switch (priority) {
    case PRIORITY_URGENT: return (mask & SHOW_URGENT) != 0;
    case PRIORITY_IMPORTANT: return (mask & SHOW_IMPORTANT) != 0;
    case PRIORITY_OPTIONAL: return (mask & SHOW_OPTIONAL) != 0;
    default: return false;
    }
}

}  // namespace

bool CTarvikDoc::TextMatches(const std::string& text, const std::string& pattern, bool bCaseSensitive,
                             bool bWholeWord) {
    if (pattern.empty()) return true;
    // Comparing upper-cased bytes in place finds the same first occurrence as searching upper-cased
    // copies; the search runs over every task and note of a list, so the capitals come from a table.
    static const auto kUpper = [] {
        std::array<unsigned char, 256> table{};
        for (unsigned c = 0; c < table.size(); ++c) table[c] = platform::AnsiUpperByte(static_cast<unsigned char>(c));
        return table;
    }();
    const auto upper = [](char c) { return kUpper[static_cast<unsigned char>(c)]; };
    std::string::const_iterator found;
    if (bCaseSensitive) {
        found = std::search(text.begin(), text.end(), pattern.begin(), pattern.end());
    } else {
        const std::string upperPattern = platform::AnsiUpper(pattern);
        found = std::search(text.begin(), text.end(), upperPattern.begin(), upperPattern.end(),
                            [&](char t, char p) { return upper(t) == static_cast<unsigned char>(p); });
    }
    if (found == text.end()) return false;
    if (!bWholeWord) return true;
    const auto end = found + static_cast<std::ptrdiff_t>(pattern.size());
    if (found != text.begin() && platform::IsCharAlphaNumeric(static_cast<unsigned char>(found[-1]))) return false;
    if (end != text.end() && platform::IsCharAlphaNumeric(static_cast<unsigned char>(*end))) return false;
    return true;
}

void CTarvikDoc::ApplyFilter() {
    ItemList passed;
    // The clock is read once, when the first item needs it, so one rebuild uses one "today".
    std::optional<DateWindow> window;
    for (const auto& owned : m_allItems) {
        CTarvikItem* item = owned.get();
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
