// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk show: the list's items as the list window's rows, optionally sorted and searched first.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/format_option.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/cli/search_options.h"
#include "tarvik/cli/shown_list.h"
#include "tarvik/cli/shown_output.h"
#include "tarvik/cli/version_choice.h"

#include <optional>
#include <unordered_map>

namespace {

// Reads a list or one of its earlier versions, sorts and filters it in a document, and writes the
// remaining items as rows or JSON. RunShow sets the sort key and search criteria in the document
// before the file is read, and ShowDocument then sorts, filters and narrows to due items in that
// order. The result passes to the writers as ShownItems, with the items' places in the file beside
// them for --numbered. Nothing reaches standard output unless an item is left to show.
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

// Narrows the shown list to its due items; false, having said so, when none is due.
bool KeepDueItems(const std::string& path, CTarvikDoc& doc) {
    // Takes the items already shown, not all items, so --due narrows a search further.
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
    // The number goes through the same choice as in tvk restore, so both take the same N for the
    // same version.
    const std::optional<ListVersion> version = ChosenVersion(args.Positional(0), *number);
    return version && ReadVersion(*version, doc);
}

int ShowDocument(const Arguments& args, CTarvikDoc& doc, ShownItems& shown) {
    if (!ReadShownList(args, doc)) return EXIT_STATUS_FAILURE;
    // Counts the whole file, not what is shown, as the writer takes the width of the number column
    // from it.
    shown.total = doc.m_allItems.size();
    // Each item's place from 1, noted by its address before SortItems changes the order. An item
    // read third and sorted to the front still gets 3, the INDEX the editing commands take. This
    // works because the list holds pointers, so the items themselves stay where they are.
    std::unordered_map<const CTarvikItem*, uint32_t> fileIndex;
    if (args.Has("numbered")) {
        fileIndex.reserve(doc.m_allItems.size());
        for (size_t i = 0; i < doc.m_allItems.size(); ++i) fileIndex.emplace(doc.m_allItems[i].get(), i + 1);
    }
    // Sorts all items before ApplyFilter picks the shown ones from them; the other way round the
    // shown list would miss the new order.
    if (args.Value("sort")) doc.SortItems(doc.m_allItems);
    doc.ApplyFilter();
    if (args.Has("due") && !KeepDueItems(args.Positional(0), doc)) return EXIT_STATUS_NO_MATCH;
    if (doc.GetShownCount() == 0) return EXIT_STATUS_NO_MATCH;
    shown.items = ViewsOf(doc.m_shownItems);
    // Runs after the last narrowing, so numbers and items have the same length and order, as the
    // writer pairs them by position. The lookup finds each one, since the shown items come from
    // m_allItems.
    if (args.Has("numbered"))
        for (const CTarvikItem* item : doc.m_shownItems) shown.numbers.push_back(fileIndex.at(item));
    return EXIT_STATUS_OK;
}

// Options are checked before the file is read, so wrong usage is told even for a file that cannot
// be read.
int RunShow(const Arguments& args) {
    CTarvikDoc& doc = KeptUntilExit<CTarvikDoc>();
    const auto sort = args.Value("sort");
    if (sort) doc.m_nSortKey = SortKeyNamed(args, *sort);
    const bool json = RequestedFormat(args, {"json"}, false).has_value();
    if (json && args.Has("numbered")) throw UsageError("tvk show: --numbered is for rows, not for --format json");
    if (!SetSearchCriteria(args, doc)) return EXIT_STATUS_FAILURE;
    ShownItems& shown = KeptUntilExit<ShownItems>();
    const int status = ShowDocument(args, doc, shown);
    if (status != EXIT_STATUS_OK) return status;
    const bool written = json ? WriteShownJson(shown) : WriteShownRows(shown);
    return written ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

// The option names come from function calls, not from globals of another file, so building this at
// start-up does not depend on which file is initialized first.
const CliCommand kShow{"show", 10, kHelp, {ShowFlags(), ShowValueOptions(), "FILE", 1}, RunShow};
const CliCommandRegistration kRegistration(kShow);

}  // namespace
