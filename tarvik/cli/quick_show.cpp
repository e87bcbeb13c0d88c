// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/quick_show.h"

#include "tarvik/cli/arguments.h"
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/shown_output.h"
#include "tarvik/exchange/calendar_store.h"
#include "tarvik/exchange/input_output.h"
#include "tarvik/model/rank_order.h"
#include "tarvik/resources/tarvik_strings.h"

#include <sys/stat.h>

#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace {

// The options tvk show takes when it shows the file as it is; any other is the commands' to read.
const ArgumentSpec kShowAsItIs{{"numbered"}, {"sort", "format"}, "FILE", 1};

std::optional<Arguments> ArgumentsShownAsItIs(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "show") return std::nullopt;
    try {
        Arguments args("show", kShowAsItIs, {argv + 2, argv + argc});
        const auto sort = args.Value("sort");
        const auto format = args.Value("format");
        if (sort && *sort != "date" && *sort != "priority") return std::nullopt;
        if (format && (*format != "json" || args.Has("numbered"))) return std::nullopt;
        return args;
    } catch (const UsageError&) {  // told by the commands
        return std::nullopt;
    }
}

// Only a regular list file is shown here: a pipe can be read only once, and a folder or an .ics
// file is a calendar.
bool IsRegularListFile(const std::string& path) {
    struct stat st {};
    return path != "-" && !CalendarStore::NamesIcsFile(path) && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The items in the order asked for, with their places in the file for --numbered.
void Order(const Arguments& args, std::vector<ItemView>& items, ShownItems& shown) {
    shown.total = items.size();
    const auto sort = args.Value("sort");
    if (!sort && !args.Has("numbered")) {
        shown.items = std::move(items);
        return;
    }
    std::vector<uint32_t> order(items.size());
    if (sort) {
        const auto rank = *sort == "date" ? DateRank : PriorityRank;
        for (size_t i = 0; i < items.size(); ++i) order[i] = rank(items[i]);
        order = OrderByRank(order);
    } else {
        std::iota(order.begin(), order.end(), 0u);
    }
    shown.items.reserve(order.size());
    for (uint32_t i : order) shown.items.push_back(items[i]);
    if (args.Has("numbered"))
        for (uint32_t i : order) shown.numbers.push_back(i + 1);
}

}  // namespace

std::optional<int> ShowListQuickly(int argc, char** argv) {
    const std::optional<Arguments> args = ArgumentsShownAsItIs(argc, argv);
    if (!args || !IsRegularListFile(args->Positional(0))) return std::nullopt;
    std::vector<ItemView> items;
    try {
        const std::string_view bytes = KeptUntilExit<InputBytes>(args->Positional(0)).View();
        platform::Archive in(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        items = ReadListItems(in);
    } catch (...) {  // damaged or unreadable: told by the commands
        return std::nullopt;
    }
    if (items.empty()) return std::nullopt;
    RegisterTarvikStrings();
    ShownItems& shown = KeptUntilExit<ShownItems>();
    Order(*args, items, shown);
    const bool written = args->Value("format") ? WriteShownJson(shown) : WriteShownRows(shown);
    return written ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}
