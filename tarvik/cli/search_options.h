// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The search options of tvk show, set into a document's criteria as the Search dialog sets them.
#include "tarvik/cli/arguments.h"
#include "tarvik/model/tarvik_doc.h"

#include <string_view>
#include <vector>

// The option names, for the command's argument spec.
std::vector<std::string_view> SearchFlags();
std::vector<std::string_view> SearchValueOptions();

// Sets the criteria the options give and turns the filter on when any option narrows the
// search. False after a wrong date or range, whose message the program's own text has told
// through the message boxes; throws UsageError for other wrong options.
bool SetSearchCriteria(const Arguments& args, CTarvikDoc& doc);
