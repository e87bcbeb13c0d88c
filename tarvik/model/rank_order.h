// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Ordering by a 32-bit rank, for the sorts by date and by priority.
#include "tarvik/model/item_view.h"

#include <cstdint>
#include <vector>

// The rank that puts items in order of their date or priority (signed: no priority first).
inline uint32_t DateRank(const ItemView& item) { return item.date; }
inline uint32_t PriorityRank(const ItemView& item) { return static_cast<uint32_t>(item.priority + 0x8000); }

// The positions ordered by their ranks, equal ranks in position order.
std::vector<uint32_t> OrderByRank(const std::vector<uint32_t>& ranks);
