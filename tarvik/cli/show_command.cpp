// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk show: the list's items as the list window's rows, optionally sorted and searched first.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/item_row.h"
#include "tarvik/cli/search_options.h"
#include "tarvik/cli/shown_list.h"

#include "platform/core/cp1252.h"

#include <cstdio>

namespace {

constexpr std::string_view kHelp =
    "tvk show [--sort date|priority|task] [SEARCH OPTIONS] FILE\n"
    "  One line per item, laid out as the list window's row: \"*\" at column 1 when completed,\n"
    "  \"+\" at column 3 when the item has a note, the date from column 5, the priority from 16\n"
    "  and the task from 27 (columns counted from 0).\n"
    "  --sort KEY          sort first, as the Sort command does; equal items keep their order\n"
    "  Search options show only the items that pass them all, as the Search command does; as\n"
    "  there, an item without a priority never passes a search:\n"
    "  --task TEXT         the task contains TEXT\n"
    "  --note TEXT         the note contains TEXT\n"
    "  --case              tell capitals from small letters in TEXT\n"
    "  --whole-word        TEXT stands as a whole word (only its first place is looked at)\n"
    "  --priorities LIST   comma-separated: urgent, important, optional\n"
    "  --today | --this-week | --this-month | --from M/D/Y --to M/D/Y\n"
    "                      dated today, this week (Sunday to Saturday), this month, or in the\n"
    "                      range (both ends included, either may be left out); any part of a\n"
    "                      date may be empty, as in 5//1994, and is checked as the date fields\n"
    "                      check it\n"
    "  When no item is shown, the search found none or the list is empty, the program's message\n"
    "  is written to standard error and the exit status is 1.\n";

// The shown items' rows on standard output, in pieces so that a long list needs little memory
// beyond its items.
bool WriteShownRows(const CTarvikDoc& doc) {
    constexpr size_t kPieceSize = 64 * 1024;
    std::string rows;
    rows.reserve(kPieceSize + 1024);
    bool written = true;
    const int count = doc.GetShownCount();
    for (int i = 0; i < count; ++i) {
        // A sorted list visits its items all over memory; fetching ahead hides most of the wait.
        if (i + 8 < count) __builtin_prefetch(doc.GetShownItem(i + 8));
        if (i + 4 < count) __builtin_prefetch(doc.GetShownItem(i + 4)->m_strTask.data());
        AppendItemRow(*doc.GetShownItem(i), rows);
        rows += '\n';
        if (rows.size() >= kPieceSize || i + 1 == count) {
            const std::string text = platform::Cp1252ToUtf8(rows);
            written = written && std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
            rows.clear();
        }
    }
    return written && std::fflush(stdout) == 0;
}

int RunShow(const Arguments& args) {
    // Left to the end of the process: freeing a long list item by item takes longer than showing it.
    CTarvikDoc& doc = *new CTarvikDoc;
    if (const int status = LoadShownList(args, args.Positional(0), doc); status != EXIT_STATUS_OK) return status;
    return WriteShownRows(doc) ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

const CliCommand kShow{"show", 10, kHelp, {SearchFlags(), ShownListValueOptions(), "FILE", 1}, RunShow};
const CliCommandRegistration kRegistration(kShow);

}  // namespace
