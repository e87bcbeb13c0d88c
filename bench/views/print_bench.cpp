// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Printing a list of 1000 items: Print Preview from the command until its dialog is up with the
// first page shown, and the whole job into a PDF in memory at the program's print resolution.
#include "bench/model/list_generator.h"
#include "tarvik/views/tarvik_list_view.h"

#include "platform/qt/print_job.h"
#include "platform/qt/shared_printer.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {
constexpr size_t kItems = 1000;

struct PrintedList {
    CTarvikDoc doc;
    std::unique_ptr<CTarvikListView> view;
    PrintedList() {
        doc.m_allItems = MakeLargeList(kItems);
        for (const auto& item : doc.m_allItems) doc.m_shownItems.push_back(item.get());
        doc.SetTitle("bench.tvk");
        view = std::make_unique<CTarvikListView>(doc);
        view->OnInitialUpdate();
    }
};

// Timed from the command until the dialog has been shown with its pages made, then closed.
void BM_PrintPreviewFirstPage(benchmark::State& state) {
    PrintedList list;
    int pages = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        double seconds = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seconds = clock.nsecsElapsed() / 1e9;
            if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) pages = preview->pageCount();
            dialog->reject();
        });
        clock.start();
        list.view->OnFilePrintPreview();
        state.SetIterationTime(seconds);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintPreviewFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PrintListToPdf(benchmark::State& state) {
    PrintedList list;
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(platform::kPrintResolution);
        benchmark::DoNotOptimize(platform::RunPrintJob(*list.view, writer));
        state.counters["bytes"] = static_cast<double>(pdf.size());
    }
}
BENCHMARK(BM_PrintListToPdf)->Unit(benchmark::kMillisecond);
}  // namespace
