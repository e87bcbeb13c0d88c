// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/search_options.h"

#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/option_values.h"

#include "tarvik/resources/tarvik_strings.h"

#include "platform/core/message_box.h"

#include <optional>

// Names the search options and turns their values into a document's search criteria.
// SetSearchCriteria first refuses clashing date options, then copies each given option into its
// field, and last checks the range and turns the filter on. Wrong usage is thrown; a wrong date or
// range is told through a message and returns false, by when some fields may already be set.
std::vector<std::string_view> SearchFlags() { return {"case", "whole-word", "today", "this-week", "this-month"}; }
std::vector<std::string_view> SearchValueOptions() { return {"task", "note", "priorities", "from", "to"}; }

namespace {

// "Please enter a valid date range. ...", the Search dialog's refusal of a range that ends before it starts.
constexpr unsigned kInvalidDateRangeMessage = 9;

UsageError Wrong(const Arguments& args, std::string_view what) {
    return UsageError("tvk " + std::string(args.Command()) + ": " + std::string(what));
}

// Cuts the list at its commas and ors the words' bits together, so a repeated word changes
// nothing. "urgent,optional" has 15 characters: the first comma is at 6, the next search starts at
// 7 and finds none, so the word ends at 15, and start becomes 16 and ends the loop. An empty list
// or a comma at the end gives an empty word, which is refused.
int16_t PriorityMask(const Arguments& args, const std::string& list) {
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
            throw Wrong(args, "--priorities takes urgent, important and optional, separated by commas");
        start = comma + 1;
    }
    return mask;
}

// --from and --to together count as one, so a full range gives 1 and --today with --to gives 2.
int DateModeOptions(const Arguments& args) {
    return args.Has("today") + args.Has("this-week") + args.Has("this-month") +
           (args.Has("from") || args.Has("to"));
}

}  // namespace

bool SetSearchCriteria(const Arguments& args, CTarvikDoc& doc) {
    if (DateModeOptions(args) > 1) throw Wrong(args, "--today, --this-week, --this-month and a range exclude one another");
    bool narrowed = false;
    if (auto task = args.Value("task")) doc.m_strFindTask = TextOption(args.Command(), "task", *task), narrowed = true;
    if (auto note = args.Value("note")) doc.m_strFindNote = TextOption(args.Command(), "note", *note), narrowed = true;
    // These two only change how text is compared, so alone they do not turn the filter on.
    doc.m_bCaseSensitive = args.Has("case");
    doc.m_bWholeWord = args.Has("whole-word");
    if (auto priorities = args.Value("priorities")) doc.m_nPriorityMask = PriorityMask(args, *priorities), narrowed = true;

    if (args.Has("today")) doc.m_nDateMode = DATE_TODAY, narrowed = true;
    if (args.Has("this-week")) doc.m_nDateMode = DATE_THIS_WEEK, narrowed = true;
    if (args.Has("this-month")) doc.m_nDateMode = DATE_THIS_MONTH, narrowed = true;
    if (auto from = args.Value("from")) {
        auto date = DateOption(args.Command(), "from", *from);
        if (!date) return false;
        doc.m_dateFrom = *date, narrowed = true;
    }
    if (auto to = args.Value("to")) {
        auto date = DateOption(args.Command(), "to", *to);
        if (!date) return false;
        doc.m_dateTo = *date, narrowed = true;
    }
    // Equal dates pass. Both options must have been given here, since both values are read below;
    // this holds as long as the caller's document comes without a range.
    if (doc.m_dateFrom != DATE_UNSET && doc.m_dateTo != DATE_UNSET && doc.m_dateFrom > doc.m_dateTo) {
        SetFailureSubject("--from " + *args.Value("from") + " --to " + *args.Value("to"));
        platform::ShowMessage(kInvalidDateRangeMessage);
        return false;
    }
    if (narrowed) doc.m_bShowAll = 0;
    return true;
}
