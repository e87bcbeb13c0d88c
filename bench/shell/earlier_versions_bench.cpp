// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The Earlier Versions dialog of a list with 200 versions: from the command until the dialog has
// painted its rows, the store read included; and, apart, comparing every version with the list,
// which the open dialog does one version at a time while the event loop is idle.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

#include "bench/model/list_generator.h"
#include "bench/shell/bench_application.h"
#include "tarvik/model/version_store.h"
#include "tarvik/shell/earlier_versions_dialog.h"

namespace {

constexpr int kVersions = 200;

// Leaves the loop at the dialog's first paint.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& dialog, QEventLoop& loop) : m_dialog(dialog), m_loop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == &m_dialog) QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        return false;
    }

private:
    QWidget& m_dialog;
    QEventLoop& m_loop;
};

// A list of the given length with 200 versions, two lists of it taking turns.
struct ListWithVersions {
    explicit ListWithVersions(size_t items)
        : folder(std::filesystem::temp_directory_path() / ("tarvik-versions-" + std::to_string(getpid()))) {
        UseScratchFolders(folder);
        list = (folder / "list.tvk").string();
        const std::string bytes[] = {LargeListFileBytes(items, 1994), LargeListFileBytes(items, 2027)};
        for (int i = 0; i < kVersions; ++i) VersionStore().KeepBytes(list, bytes[i % 2], "Tarvik");
        now = MakeLargeList(items, 1994);
        now.pop_back();
    }
    ~ListWithVersions() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    std::string list;
    OwnedItemList now;
};

void BM_EarlierVersionsDialogOpens(benchmark::State& state) {
    ListWithVersions list(static_cast<size_t>(state.range(0)));
    BenchApplication application;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        tarvik::CEarlierVersionsDialog dialog(VersionStore().Versions(list.list), tarvik::CEarlierVersionsDialog::AgainstListFile(list.now));
        QEventLoop loop;
        FirstPaint paint(dialog, loop);
        dialog.installEventFilter(&paint);
        dialog.show();
        loop.exec();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (dialog.Versions().size() != kVersions) state.SkipWithError("not every version listed");
        dialog.removeEventFilter(&paint);
        dialog.hide();
    }
}
BENCHMARK(BM_EarlierVersionsDialogOpens)->ArgName("items")->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CompareEveryVersion(benchmark::State& state) {
    ListWithVersions list(static_cast<size_t>(state.range(0)));
    BenchApplication application;
    for (auto _ : state) {
        tarvik::CEarlierVersionsDialog dialog(VersionStore().Versions(list.list), tarvik::CEarlierVersionsDialog::AgainstListFile(list.now));
        dialog.show();
        dialog.CompareAll();
        dialog.hide();
    }
}
BENCHMARK(BM_CompareEveryVersion)->ArgName("items")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
