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
#include "tarvik/model/rank_order.h"

#include "platform/core/message_box.h"
#include "tarvik/resources/tarvik_strings.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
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

// Left to the end of the process: freeing a long list item by item takes longer than showing it.
template <class T>
T& KeptUntilExit() {
    T* kept = new T;
#if defined(__SANITIZE_ADDRESS__)
    __lsan_ignore_object(kept);  // so that the leak checker knows it is meant
#endif
    return *kept;
}

// The shown items in their shown order and, for --numbered, each one's place in the file from 1.
struct ShownItems {
    std::vector<ItemView> items;
    std::vector<uint32_t> numbers;
    size_t total = 0;  // items in the file
};

bool WriteOut(std::string_view text) { return std::fwrite(text.data(), 1, text.size(), stdout) == text.size(); }

// The shown items' rows on standard output, in pieces so that a long list needs little memory
// beyond its items.
bool WriteShownRows(const ShownItems& shown) {
    const int width = static_cast<int>(std::to_string(shown.total).size());
    constexpr size_t kPieceSize = 64 * 1024;
    std::string rows;
    rows.reserve(kPieceSize);
    bool written = true;
    for (size_t i = 0; i < shown.items.size(); ++i) {
        const ItemView& item = shown.items[i];
        const size_t used = rows.size();
        rows.resize(used + ItemRowRoom(item) + 32);
        char* out = rows.data() + used;
        if (!shown.numbers.empty()) out += std::snprintf(out, 32, "%*u ", width, shown.numbers[i]);
        out = PutItemRow(item, out);
        *out++ = '\n';
        rows.resize(static_cast<size_t>(out - rows.data()));
        if (rows.size() >= kPieceSize) {
            written = written && WriteOut(rows);
            rows.clear();
        }
    }
    return written && WriteOut(rows) && std::fflush(stdout) == 0;
}

bool WriteShownJson(const ShownItems& shown) {
    bool written = true;
    WriteItemsJson(shown.items, [&](std::string_view piece) { written = written && WriteOut(piece); });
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

// Without a search, --due, --version or a sort by task, which need the items themselves, the
// rows are made from the file's bytes as they are.
bool ShowsFileAsItIs(const Arguments& args, const CTarvikDoc& doc) {
    const auto sort = args.Value("sort");
    return doc.m_bShowAll && !args.Has("due") && !args.Value("version") && (!sort || *sort != "task");
}

int ShowFileAsItIs(const Arguments& args, ShownItems& shown) {
    ListToShow& list = KeptUntilExit<ListToShow>();
    if (!ReadListToShow(args.Positional(0), list)) return EXIT_STATUS_FAILURE;
    shown.total = list.items.size();
    if (list.items.empty()) {
        platform::ShowMessage(IDS_NO_ITEMS_FOUND);
        return EXIT_STATUS_NO_MATCH;
    }
    const auto sort = args.Value("sort");
    if (!sort && !args.Has("numbered")) {
        shown.items = std::move(list.items);
        return EXIT_STATUS_OK;
    }
    std::vector<uint32_t> order(list.items.size());
    if (sort) {
        const auto rank = *sort == "date" ? DateRank : PriorityRank;
        for (size_t i = 0; i < list.items.size(); ++i) order[i] = rank(list.items[i]);
        order = OrderByRank(order);
    } else {
        std::iota(order.begin(), order.end(), 0u);
    }
    shown.items.reserve(order.size());
    for (uint32_t i : order) shown.items.push_back(list.items[i]);
    if (args.Has("numbered"))
        for (uint32_t i : order) shown.numbers.push_back(i + 1);
    return EXIT_STATUS_OK;
}

int ShowDocument(const Arguments& args, CTarvikDoc& doc, ShownItems& shown) {
    if (!ReadShownList(args, doc)) return EXIT_STATUS_FAILURE;
    shown.total = doc.m_allItems.size();
    std::unordered_map<const CTarvikItem*, uint32_t> fileIndex;
    if (args.Has("numbered")) {
        fileIndex.reserve(doc.m_allItems.size());
        for (size_t i = 0; i < doc.m_allItems.size(); ++i) fileIndex.emplace(doc.m_allItems[i].get(), i + 1);
    }
    if (args.Value("sort")) doc.SortItems(doc.m_allItems);
    doc.ApplyFilter();
    if (args.Has("due") && !KeepDueItems(args.Positional(0), doc)) return EXIT_STATUS_NO_MATCH;
    if (doc.GetShownCount() == 0) return EXIT_STATUS_NO_MATCH;
    shown.items = ViewsOf(doc.m_shownItems);
    if (args.Has("numbered"))
        for (const CTarvikItem* item : doc.m_shownItems) shown.numbers.push_back(fileIndex.at(item));
    return EXIT_STATUS_OK;
}

int RunShow(const Arguments& args) {
    CTarvikDoc& doc = KeptUntilExit<CTarvikDoc>();
    const auto sort = args.Value("sort");
    if (sort) doc.m_nSortKey = SortKeyNamed(args, *sort);
    const bool json = RequestedFormat(args, {"json"}, false).has_value();
    if (json && args.Has("numbered")) throw UsageError("tvk show: --numbered is for rows, not for --format json");
    if (!SetSearchCriteria(args, doc)) return EXIT_STATUS_FAILURE;
    ShownItems& shown = KeptUntilExit<ShownItems>();
    const int status = ShowsFileAsItIs(args, doc) ? ShowFileAsItIs(args, shown) : ShowDocument(args, doc, shown);
    if (status != EXIT_STATUS_OK) return status;
    const bool written = json ? WriteShownJson(shown) : WriteShownRows(shown);
    return written ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

const CliCommand kShow{"show", 10, kHelp, {ShowFlags(), ShowValueOptions(), "FILE", 1}, RunShow};
const CliCommandRegistration kRegistration(kShow);

}  // namespace
