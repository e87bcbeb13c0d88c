// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Undo of one step on the largest list a file can hold: the cheapest kind (an item's values), the
// kinds that move items (a delete in the middle) and the dearest (a sort, which puts the whole
// order back). Each iteration does the command untimed and times its undo.
#include "list_generator.h"

#include "tarvik/model/app_settings.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr size_t kLargestList = 32764;

CTarvikDoc& LargestDocument() {
    static CTarvikDoc* doc = [] {
        auto* d = new CTarvikDoc;
        d->m_allItems = MakeLargeList(kLargestList);
        for (auto& item : d->m_allItems) d->m_shownItems.push_back(item.get());
        return d;
    }();
    return *doc;
}

void TimeUndo(benchmark::State& state, const std::function<void(CTarvikDoc&)>& command) {
    AppSettings().m_bConfirmDelete = 0;
    CTarvikDoc& doc = LargestDocument();
    for (auto _ : state) {
        state.PauseTiming();
        doc.SetCurrentIndex(static_cast<int>(kLargestList / 2));
        command(doc);
        state.ResumeTiming();
        doc.OnUndo();
    }
    benchmark::DoNotOptimize(doc.m_allItems.data());
}

void UndoItemCompleted(benchmark::State& state) { TimeUndo(state, [](CTarvikDoc& doc) { doc.OnItemCompleted(); }); }
void UndoDeleteItem(benchmark::State& state) { TimeUndo(state, [](CTarvikDoc& doc) { doc.OnDeleteItem(); }); }
void UndoSort(benchmark::State& state) {
    TimeUndo(state, [](CTarvikDoc& doc) {
        doc.m_nSortKey = static_cast<int16_t>((doc.m_nSortKey + 1) % 3);
        doc.OnSort();
    });
}

}  // namespace

BENCHMARK(UndoItemCompleted)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoDeleteItem)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoSort)->Unit(benchmark::kMillisecond)->Iterations(30);
