#include "tarvik/cli/search_options.h"

#include "tarvik/model/date_entry.h"
#include "tarvik/resources/tarvik_strings.h"

#include "platform/core/cp1252.h"
#include "platform/core/message_box.h"

#include <optional>

std::vector<std::string_view> SearchFlags() { return {"case", "whole-word", "today", "this-week", "this-month"}; }
std::vector<std::string_view> SearchValueOptions() { return {"task", "note", "priorities", "from", "to"}; }

namespace {

// "Please enter a valid date range. ...", the Search dialog's refusal of a range that ends before it starts.
constexpr unsigned kInvalidDateRangeMessage = 9;

UsageError Wrong(std::string_view what) { return UsageError("tvk show: " + std::string(what)); }

// A text of the document: the option's UTF-8 as Windows-1252.
std::string TextOption(std::string_view option, const std::string& utf8) {
    auto bytes = platform::Utf8ToCp1252(utf8);
    if (!bytes) throw Wrong("--" + std::string(option) + " holds a character that a list cannot hold");
    return *bytes;
}

int16_t PriorityMask(const std::string& list) {
    int16_t mask = 0;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string word = list.substr(start, comma - start);
        if (word == "urgent")
            mask |= SHOW_URGENT;
        else if (word == "important")
            mask |= SHOW_IMPORTANT;
        else if (word == "optional")
            mask |= SHOW_OPTIONAL;
        else
            throw Wrong("--priorities takes urgent, important and optional, separated by commas");
        start = comma + 1;
    }
    return mask;
}

// M/D/Y with any part empty, read and checked as the date fields are; the fields' own message
// tells a wrong part.
std::optional<PackedDate> DateOption(std::string_view option, const std::string& text) {
    const size_t first = text.find('/');
    const size_t second = first == std::string::npos ? first : text.find('/', first + 1);
    if (second == std::string::npos || text.find('/', second + 1) != std::string::npos)
        throw Wrong("--" + std::string(option) + " takes a date as M/D/Y, any part of it may be empty");
    const DateEntryResult entry = ReadDateEntry(std::string_view(text).substr(0, first),
                                                std::string_view(text).substr(first + 1, second - first - 1),
                                                std::string_view(text).substr(second + 1));
    if (!entry.Accepted()) {
        platform::ShowMessage(entry.messageId);
        return std::nullopt;
    }
    return entry.date;
}

int DateModeOptions(const Arguments& args) {
    return args.Has("today") + args.Has("this-week") + args.Has("this-month") +
           (args.Has("from") || args.Has("to"));
}

}  // namespace

bool SetSearchCriteria(const Arguments& args, CTarvikDoc& doc) {
    if (DateModeOptions(args) > 1) throw Wrong("--today, --this-week, --this-month and a range exclude one another");
    bool narrowed = false;
    if (auto task = args.Value("task")) doc.m_strFindTask = TextOption("task", *task), narrowed = true;
    if (auto note = args.Value("note")) doc.m_strFindNote = TextOption("note", *note), narrowed = true;
    doc.m_bCaseSensitive = args.Has("case");
    doc.m_bWholeWord = args.Has("whole-word");
    if (auto priorities = args.Value("priorities")) doc.m_nPriorityMask = PriorityMask(*priorities), narrowed = true;

    if (args.Has("today")) doc.m_nDateMode = DATE_TODAY, narrowed = true;
    if (args.Has("this-week")) doc.m_nDateMode = DATE_THIS_WEEK, narrowed = true;
    if (args.Has("this-month")) doc.m_nDateMode = DATE_THIS_MONTH, narrowed = true;
    if (auto from = args.Value("from")) {
        auto date = DateOption("from", *from);
        if (!date) return false;
        doc.m_dateFrom = *date, narrowed = true;
    }
    if (auto to = args.Value("to")) {
        auto date = DateOption("to", *to);
        if (!date) return false;
        doc.m_dateTo = *date, narrowed = true;
    }
    if (doc.m_dateFrom != DATE_UNSET && doc.m_dateTo != DATE_UNSET && doc.m_dateFrom > doc.m_dateTo) {
        platform::ShowMessage(kInvalidDateRangeMessage);
        return false;
    }
    if (narrowed) doc.m_bShowAll = 0;
    return true;
}
