// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// An item as the list window draws its row, as text: "*" at column 1 when completed, "+" at 3
// when it has a note, the date from 5, the priority from 16, the task from 27. A later text
// covers an earlier one where they meet, as on screen; trailing blanks are dropped.
#include "tarvik/model/tarvik_item.h"

#include <string>

// Appends the row, in Windows-1252 bytes, without a line break.
void AppendItemRow(const CTarvikItem& item, std::string& out);
