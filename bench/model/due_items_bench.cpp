// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Finding the due items of the largest list a file can hold, as a reminder does on every open.
#include "list_generator.h"

#include <benchmark/benchmark.h>

namespace {

void FindDueItemsOfTheLargestList(benchmark::State& state) {
    const OwnedItemList items = MakeLargeList(32764);
    const PackedDate today = MakeDate(1, 2, 2027);
    size_t due = 0;
    for (auto _ : state) {
        const DueItems found = FindDueItems(items, today);
        due = found.items.size();
        benchmark::DoNotOptimize(found.items.data());
    }
    state.counters["due"] = static_cast<double>(due);
}
BENCHMARK(FindDueItemsOfTheLargestList)->Unit(benchmark::kMicrosecond);

}  // namespace
