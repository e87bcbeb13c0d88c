// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/rank_order.h"

#include <algorithm>
#include <array>
#include <numeric>

// A radix sort by bytes, lowest first, skipping the bytes that every rank shares.
std::vector<uint32_t> OrderByRank(const std::vector<uint32_t>& ranks) {
    std::vector<uint32_t> order(ranks.size()), next(ranks.size());
    std::iota(order.begin(), order.end(), 0u);
    for (int shift = 0; shift < 32; shift += 8) {
        std::array<size_t, 257> starts{};
        for (uint32_t rank : ranks) ++starts[((rank >> shift) & 0xFF) + 1];
        if (std::find(starts.begin(), starts.end(), ranks.size()) != starts.end()) continue;
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (uint32_t i : order) next[starts[(ranks[i] >> shift) & 0xFF]++] = i;
        order.swap(next);
    }
    return order;
}
