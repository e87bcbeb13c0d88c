// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Another program renames a new version over the largest list while it is open, unmodified, in
// a list window: the time from the rename until the window has painted the list read again. The
// watcher's wait for further changes (200 ms) is part of it.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "bench/model/list_generator.h"
#include "bench/shell/bench_application.h"
#include "platform/core/string_table.h"
#include "platform/qt/doc_template.h"
#include "platform/qt/document_watcher.h"
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/list_window.h"
#include "tarvik/shell/main_frame.h"
#include "tarvik/views/tarvik_list_view.h"

namespace {
constexpr size_t kLargestList = 32764;

// Leaves the loop at the first paint of a list view after the list was read again.
class PaintAfterReload : public QObject {
public:
    explicit PaintAfterReload(QEventLoop& loop) : m_loop(loop) {}
    // Set when the watcher reports, and cleared before each rename so that paints of the old list
    // do not count.
    bool reloaded = false;

protected:
    // Installed on the application, this sees the events of all its widgets. A scroll area paints
    // through its viewport, so the list view is the parent of the watched object. The filter runs
    // before the paint is delivered; returning false lets it go ahead, and the zero timer quits
    // only once control is back in the loop.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (reloaded && event->type() == QEvent::Paint && watched->parent() &&
            qobject_cast<CTarvikListView*>(watched->parent()))
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        return false;
    }

private:
    QEventLoop& m_loop;
};

void BM_OutsideRenameToRefreshedWindow(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarvik-outside-" + std::to_string(getpid()));
    UseScratchFolders(folder);
    BenchApplication application;

    const std::string list = (folder / "largest.tvk").string();
    const std::string versions[] = {LargeListFileBytes(kLargestList, 1994), LargeListFileBytes(kLargestList, 2026)};
    std::ofstream(list, std::ios::binary) << versions[0];
    {
        platform::MultiDocTemplate docTemplate(
            platform::LoadString(IDR_TARVIKTYPE), [] { return std::make_unique<CTarvikDoc>(); },
            [](platform::Document& d) { return tarvik::CreateListWindow(static_cast<CTarvikDoc&>(d)); },
            tarvik::ListWindowTargets);
        CMainFrame frame;
        frame.LoadFrame();
        frame.SetDocTemplate(&docTemplate);
        frame.resize(1000, 700);
        frame.show();
        auto* watcher = new platform::DocumentWatcher(docTemplate);
        if (!docTemplate.OpenDocumentFile(list)) state.SkipWithError("the list did not open");
        QCoreApplication::processEvents();

        QEventLoop loop;
        PaintAfterReload paint(loop);
        qApp->installEventFilter(&paint);
        QObject::connect(watcher, &platform::DocumentWatcher::StatusMessage, [&] { paint.reloaded = true; });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
        const std::string next = list + ".new";
        size_t version = 0;
        for (auto _ : state) {
            version = 1 - version;
            std::ofstream(next, std::ios::binary | std::ios::trunc) << versions[version];
            paint.reloaded = false;
            QElapsedTimer clock;
            clock.start();
            std::rename(next.c_str(), list.c_str());
            giveUp.start(5000);
            loop.exec();
            if (!paint.reloaded) state.SkipWithError("the window did not follow the change");
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        }
        qApp->removeEventFilter(&paint);
        docTemplate.CloseAllDocuments();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OutsideRenameToRefreshedWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
