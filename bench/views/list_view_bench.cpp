// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Painting the list view of the largest list: one full repaint of a window 1080 pixels high in
// the middle of the list, and one change of the current row (its two row repaints).
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/tarvik_strings.h"
#include "tarvik/views/tarvik_list_view.h"

#include "platform/qt/fonts.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
constexpr int kLargestList = 32764;

struct LargeList {
    CTarvikDoc doc;
    CTarvikListView view{doc};

    LargeList() {
        for (int i = 0; i < kLargestList; ++i) {
            auto item = std::make_unique<CTarvikItem>();
            item->m_strTask = "Task number " + std::to_string(i) + " with a fairly ordinary length";
            item->m_date = MakeDate(1 + i % 12, 1 + i % 28, 1994 + i % 5);
            item->m_nPriority = static_cast<int16_t>(i % 4 - 1);
            item->m_bCompleted = static_cast<int16_t>(i % 3 == 0);
            if (i % 5 == 0) item->m_strNote = "a note";
            doc.m_shownItems.push_back(item.get());
            doc.m_allItems.push_back(std::move(item));
        }
        view.resize(1000, 1080 + view.horizontalScrollBar()->sizeHint().height());
        view.show();
        view.OnInitialUpdate();
        QApplication::processEvents();
        // The middle of what can be scrolled to; rows past the coordinate limit are never reached.
        QScrollBar* bar = view.verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int middleRow = bar->value() / view.RowHeight() + 10;
        doc.SetCurrentIndex(middleRow);
        doc.NotifyCurrentItem();
        QApplication::processEvents();
    }
};

void BM_ListViewFullRepaint(benchmark::State& state) {
    LargeList list;
    for (auto _ : state) list.view.viewport()->repaint();
    state.counters["rows_per_window"] = 1080.0 / list.view.RowHeight();
}
BENCHMARK(BM_ListViewFullRepaint)->Unit(benchmark::kMicrosecond);

void BM_ListViewRowChange(benchmark::State& state) {
    LargeList list;
    const int start = list.doc.GetCurrentIndex();
    bool forward = true;
    for (auto _ : state) {
        list.doc.SetCurrentIndex(forward ? start + 1 : start);
        list.doc.NotifyCurrentItem();
        QApplication::processEvents();  // the two rows' repaint
        forward = !forward;
    }
}
BENCHMARK(BM_ListViewRowChange)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    RegisterTarvikStrings();
    platform::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
