// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// An item as the list window draws its row, as text: "*" at column 1 when completed, "+" at 3
// when it has a note, the date from 5, the priority from 16, the task from 27. A later text
// covers an earlier one where they meet, as on screen; trailing blanks are dropped.
#include "tarvik/model/item_view.h"

#include <cstddef>

// The most bytes PutItemRow writes for the item.
size_t ItemRowRoom(const ItemView& item);
// Writes the row in UTF-8 at out, without a line break; returns its end.
char* PutItemRow(const ItemView& item, char* out);
