// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/shown_list.h"

#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/cli/search_options.h"

#include <string>

// Loads a list file and leaves the items chosen by --sort and the search options as the document's
// shown list. LoadShownList checks the options before it opens the file, so a wrong one fails
// without any reading. Sorting reorders m_allItems and therefore comes before ApplyFilter, which
// picks the shown items.
int16_t SortKeyNamed(const Arguments& args, const std::string& name) {
    if (name == "date") return SORT_BY_DATE;
    if (name == "priority") return SORT_BY_PRIORITY;
    if (name == "task") return SORT_BY_TASK;
    throw UsageError("tvk " + std::string(args.Command()) + ": --sort takes date, priority or task");
}

std::vector<std::string_view> ShownListValueOptions() {
    auto options = SearchValueOptions();
    options.push_back("sort");
    return options;
}

int LoadShownList(const Arguments& args, const std::string& path, CTarvikDoc& doc) {
    const auto sort = args.Value("sort");
    // Without --sort the key stays as it was and the items keep their file order.
    if (sort) doc.m_nSortKey = SortKeyNamed(args, *sort);
    if (!SetSearchCriteria(args, doc)) return EXIT_STATUS_FAILURE;
    if (!ReadListFile(path, doc)) return EXIT_STATUS_FAILURE;
    if (sort) doc.SortItems(doc.m_allItems);
    doc.ApplyFilter();
    return doc.GetShownCount() == 0 ? EXIT_STATUS_NO_MATCH : EXIT_STATUS_OK;
}
