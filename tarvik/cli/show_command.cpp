// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk show: the list's items as the list window's rows, optionally sorted and searched first.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/format_option.h"
#include "tarvik/cli/item_row.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/exchange/list_json.h"
#include "tarvik/cli/search_options.h"
#include "tarvik/cli/shown_list.h"
#include "tarvik/cli/version_choice.h"

#include "platform/core/cp1252.h"

#include <cstdio>
#include <optional>
#include <unordered_map>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr std::string_view kHelp =
    "tvk show [--sort date|priority|task] [--numbered | --format json] [--due] [--version N]\n"
    "         [SEARCH OPTIONS] FILE\n"
    "  One line per item, laid out as the list window's row: \"*\" at column 1 when completed,\n"
    "  \"+\" at column 3 when the item has a note, the date from column 5, the priority from 16\n"
    "  and the task from 27 (columns counted from 0).\n"
    "  --sort KEY          sort first, as the Sort command does; equal items keep their order\n"
    "  --numbered          put before each row the INDEX that complete, delete and modify take\n"
    "                      (the item's place in the file, from 1), right-aligned, and a blank\n"
    "  --format json       the shown items, in their shown order, in the shape of tvk export\n"
    "  --version N         the earlier version N of tvk versions FILE in place of the list\n"
    "  --due               only the open items due today, as tvk remind finds them: dated today,\n"
    "                      a month and day without a year that fall on today, or overdue\n"
    "  Search options show only the items that pass them all, as the Search command does; as\n"
    "  there, an item without a priority never passes a search:\n"
    "  --task TEXT         the task contains TEXT\n"
    "  --note TEXT         the note contains TEXT\n"
    "  --case              tell capitals from small letters in TEXT\n"
    "  --whole-word        TEXT stands as a whole word (only its first place is looked at)\n"
    "  --priorities LIST   comma-separated: urgent, important, optional\n"
    "  --today | --this-week | --this-month | --from DATE --to DATE\n"
    "                      dated today, this week (Sunday to Saturday), this month, or in the\n"
    "                      range (both ends included, either may be left out); DATE is M/D/Y,\n"
    "                      any part of it may be empty, as in 5//1994, or ISO 8601 (1994-05-12,\n"
    "                      1994-05), checked as the date fields check it\n"
    "  When no item is shown, the search found none or the list is empty, the program's message\n"
    "  is written to standard error and the exit status is 1.\n";

std::vector<std::string_view> ShowFlags() {
    auto flags = SearchFlags();
    flags.push_back("numbered");
    flags.push_back("due");
    return flags;
}

std::vector<std::string_view> ShowValueOptions() {
    auto options = SearchValueOptions();
    options.push_back("sort");
    options.push_back("format");
    options.push_back("version");
    return options;
}

// Each item's place in the file, counted from 1, taken before any sort.
using FileIndex = std::unordered_map<const CTarvikItem*, size_t>;
FileIndex IndexInFile(const CTarvikDoc& doc) {
    FileIndex index;
    index.reserve(doc.m_allItems.size());
    for (size_t i = 0; i < doc.m_allItems.size(); ++i) index.emplace(doc.m_allItems[i].get(), i + 1);
    return index;
}

void AppendIndex(size_t index, int width, std::string& out) {
    char text[16];
    std::snprintf(text, sizeof text, "%*zu ", width, index);
    out += text;
}

bool WriteOut(std::string_view text) { return std::fwrite(text.data(), 1, text.size(), stdout) == text.size(); }

// The shown items' rows on standard output, in pieces so that a long list needs little memory
// beyond its items; with a file index, each row starts with the item's number.
bool WriteShownRows(const CTarvikDoc& doc, const FileIndex* fileIndex) {
    const int width = static_cast<int>(std::to_string(doc.m_allItems.size()).size());
    constexpr size_t kPieceSize = 64 * 1024;
    std::string rows;
    rows.reserve(kPieceSize + 1024);
    bool written = true;
    const int count = doc.GetShownCount();
    for (int i = 0; i < count; ++i) {
        // A sorted list visits its items all over memory; fetching ahead hides most of the wait.
        if (i + 8 < count) __builtin_prefetch(doc.GetShownItem(i + 8));
        if (i + 4 < count) __builtin_prefetch(doc.GetShownItem(i + 4)->m_strTask.data());
        if (fileIndex) AppendIndex(fileIndex->at(doc.GetShownItem(i)), width, rows);
        AppendItemRow(*doc.GetShownItem(i), rows);
        rows += '\n';
        if (rows.size() >= kPieceSize || i + 1 == count) {
            written = written && WriteOut(platform::Cp1252ToUtf8(rows));
            rows.clear();
        }
    }
    return written && std::fflush(stdout) == 0;
}

bool WriteShownJson(const CTarvikDoc& doc) {
    bool written = true;
    WriteItemsJson(doc.m_shownItems, [&](std::string_view piece) { written = written && WriteOut(piece); });
    return written && std::fflush(stdout) == 0;
}

// Narrows the shown list to its due items; false, having said so, when none is due.
bool KeepDueItems(const std::string& path, CTarvikDoc& doc) {
    doc.m_shownItems = FindDueItems(doc.m_shownItems, Today()).items;
    if (!doc.m_shownItems.empty()) return true;
    SetFailureSubject(DisplayName(path));
    TellFailure("No task is due today.");
    FlushFailureLine();
    return false;
}

// The list, or with --version the earlier version asked for.
bool ReadShownList(const Arguments& args, CTarvikDoc& doc) {
    const auto number = args.Value("version");
    if (!number) return ReadListFile(args.Positional(0), doc);
    const std::optional<ListVersion> version = ChosenVersion(args.Positional(0), *number);
    return version && ReadVersion(*version, doc);
}

int RunShow(const Arguments& args) {
    // Left to the end of the process: freeing a long list item by item takes longer than showing it.
    CTarvikDoc& doc = *new CTarvikDoc;
#if defined(__SANITIZE_ADDRESS__)
    __lsan_ignore_object(&doc);  // so that the leak checker knows it is meant
#endif
    const auto sort = args.Value("sort");
    if (sort) doc.m_nSortKey = SortKeyNamed(args, *sort);
    const bool json = RequestedFormat(args, {"json"}, false).has_value();
    if (json && args.Has("numbered")) throw UsageError("tvk show: --numbered is for rows, not for --format json");
    if (!SetSearchCriteria(args, doc)) return EXIT_STATUS_FAILURE;
    if (!ReadShownList(args, doc)) return EXIT_STATUS_FAILURE;
    const std::optional<FileIndex> fileIndex = args.Has("numbered") ? std::optional(IndexInFile(doc)) : std::nullopt;
    if (sort) doc.SortItems(doc.m_allItems);
    doc.ApplyFilter();
    if (args.Has("due") && !KeepDueItems(args.Positional(0), doc)) return EXIT_STATUS_NO_MATCH;
    if (doc.GetShownCount() == 0) return EXIT_STATUS_NO_MATCH;
    const bool written = json ? WriteShownJson(doc) : WriteShownRows(doc, fileIndex ? &*fileIndex : nullptr);
    return written ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

const CliCommand kShow{"show", 10, kHelp, {ShowFlags(), ShowValueOptions(), "FILE", 1}, RunShow};
const CliCommandRegistration kRegistration(kShow);

}  // namespace
