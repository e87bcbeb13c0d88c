// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The items a command works on, chosen as tvk show chooses them: the list file's items, sorted by
// --sort and narrowed by the search options.
#include "tarvik/cli/arguments.h"
#include "tarvik/model/tarvik_doc.h"

#include <string_view>
#include <vector>

// The sort key that --sort names; throws UsageError for another name.
int16_t SortKeyNamed(const Arguments& args, const std::string& name);

// The search options' values and --sort, for a command's argument spec.
std::vector<std::string_view> ShownListValueOptions();

// Reads the file into doc and leaves its shown list sorted and searched. Returns the exit status:
// a failure after a reported message, no match when nothing is shown (also reported), else OK.
int LoadShownList(const Arguments& args, const std::string& path, CTarvikDoc& doc);
