// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The largest list (32764 generated tasks) kept as a task folder and as one iCalendar file, in a
// list window: opening each until the list is painted (the folder cold, its files' pages dropped
// from the page cache first, and warm), a save after one task changed, and a task file that
// another program renames over its old one until the window has painted it (the watcher's wait
// for further changes, 200 ms, is part of it).
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <unistd.h>

#include "bench/model/list_generator.h"
#include "bench/shell/bench_application.h"
#include "platform/core/file_io.h"
#include "platform/core/status_note.h"
#include "platform/core/string_table.h"
#include "platform/qt/doc_template.h"
#include "platform/qt/document_watcher.h"
#include "tarvik/exchange/list_ical.h"
#include "tarvik/exchange/vdir.h"
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/shell/list_window.h"
#include "tarvik/shell/main_frame.h"
#include "tarvik/views/tarvik_list_view.h"

namespace fs = std::filesystem;

namespace {
constexpr size_t kLargestList = 32764;
constexpr time_t kStamp = 1798880400;

// Leaves the loop at the first paint of a list view once armed.
class ListPainted : public QObject {
public:
    explicit ListPainted(QEventLoop& loop) : m_loop(loop) {}
    bool armed = false;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed && event->type() == QEvent::Paint && watched->parent() &&
            qobject_cast<CTarvikListView*>(watched->parent())) {
            armed = false;
            painted = true;
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        }
        return false;
    }

private:
    QEventLoop& m_loop;
};

// The largest list as a task folder and as an iCalendar file, made once for every benchmark.
struct Lists {
    fs::path root = fs::temp_directory_path() / ("tarvik-calendar-window-" + std::to_string(getpid()));
    std::string folder = (root / "tasks").string();
    std::string ics = (root / "tasks.ics").string();

    Lists() {
        fs::create_directories(root / "config");
        fs::create_directories(root / "runtime");
        fs::permissions(root / "runtime", fs::perms::owner_all);
        const OwnedItemList items = MakeLargeList(kLargestList);
        ItemList borrowed;
        for (const auto& item : items) borrowed.push_back(item.get());
        ExportVdir(borrowed, kStamp, folder, {});
        platform::WriteFileAtomically(ics, ListToIcs(borrowed, kStamp), 0600);
    }
    ~Lists() { fs::remove_all(root); }
};

const Lists& TheLists() {
    static const Lists lists;
    return lists;
}

// The program's main window with its list template and watcher, for one benchmark.
struct Window {
    const Lists& lists = TheLists();
    std::unique_ptr<BenchApplication> application;
    std::unique_ptr<platform::MultiDocTemplate> docTemplate;
    std::unique_ptr<CMainFrame> frame;
    QEventLoop* loop = nullptr;
    std::unique_ptr<ListPainted> paint;
    QTimer* giveUp = nullptr;

    Window() {
        UseScratchFolders(lists.root);
        application = std::make_unique<BenchApplication>();
        docTemplate = tarvik::CreateListTemplate();
        frame = std::make_unique<CMainFrame>();
        frame->LoadFrame();
        frame->SetDocTemplate(docTemplate.get());
        frame->resize(1000, 700);
        frame->show();
        new platform::DocumentWatcher(*docTemplate);
        loop = new QEventLoop(qApp);
        paint = std::make_unique<ListPainted>(*loop);
        qApp->installEventFilter(paint.get());
        giveUp = new QTimer(qApp);
        giveUp->setSingleShot(true);
        QObject::connect(giveUp, &QTimer::timeout, loop, &QEventLoop::quit);
        QCoreApplication::processEvents();
    }
    ~Window() {
        qApp->removeEventFilter(paint.get());
        CloseAll();
        frame.reset();
        docTemplate.reset();
    }

    // The closed windows go as the event loop lets them go, and with them their documents.
    void CloseAll() {
        docTemplate->CloseAllDocuments();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Runs the loop until a list view has painted, or five seconds have passed.
    bool WaitForPaint() {
        giveUp->start(5000);
        loop->exec();
        const bool painted = paint->painted;
        paint->painted = false;
        return painted;
    }

    CTarvikDoc* Open(const std::string& path) {
        paint->armed = true;
        auto* document = static_cast<CTarvikDoc*>(docTemplate->OpenDocumentFile(path));
        return document && WaitForPaint() ? document : nullptr;
    }
};

// Drops the pages of the folder's files from the page cache, as after a reboot; the directory
// entries and inodes stay cached, which a user cannot drop.
void DropPages(const std::string& folder) {
    ::sync();
    for (const auto& entry : fs::directory_iterator(folder)) {
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

void TimeOpening(benchmark::State& state, const std::string Lists::*path, bool cold) {
    Window window;
    for (auto _ : state) {
        if (cold) DropPages(window.lists.folder);
        QElapsedTimer clock;
        clock.start();
        if (!window.Open(window.lists.*path)) {
            state.SkipWithError("the list did not open");
            break;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        window.CloseAll();
    }
}

void BM_OpenTaskFolderCold(benchmark::State& state) { TimeOpening(state, &Lists::folder, true); }
BENCHMARK(BM_OpenTaskFolderCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenTaskFolderWarm(benchmark::State& state) { TimeOpening(state, &Lists::folder, false); }
BENCHMARK(BM_OpenTaskFolderWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenIcsFile(benchmark::State& state) { TimeOpening(state, &Lists::ics, false); }
BENCHMARK(BM_OpenIcsFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

std::map<std::string, fs::file_time_type> Stamps(const std::string& folder) {
    std::map<std::string, fs::file_time_type> stamps;
    for (const auto& entry : fs::directory_iterator(folder)) stamps[entry.path().string()] = entry.last_write_time();
    return stamps;
}

// The file of the first task in the list's order, which the window shows in its first row.
std::string FileOfFirstTask(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("\r\nX-TARVIK-ORDER:1\r\n") != std::string::npos) return entry.path().string();
    }
    return {};
}

void BM_SaveTaskFolderAfterOneChange(benchmark::State& state) {
    Window window;
    CTarvikDoc* document = window.Open(window.lists.folder);
    if (!document) return state.SkipWithError("the folder did not open");
    size_t written = 0;
    for (auto _ : state) {
        CTarvikItem& item = *document->GetShownItem(0);
        item.m_nPriority = item.m_nPriority == PRIORITY_URGENT ? PRIORITY_OPTIONAL : PRIORITY_URGENT;
        document->SetModifiedFlag();
        const auto before = Stamps(window.lists.folder);
        QElapsedTimer clock;
        clock.start();
        if (!document->OnSaveDocument(window.lists.folder)) state.SkipWithError("the save failed");
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        for (const auto& [path, stamp] : Stamps(window.lists.folder)) written += before.count(path) == 0 || before.at(path) != stamp;
        // The watcher's look at the folder after our own save, outside the clock.
        QTimer::singleShot(platform::DocumentWatcher::kCoalesceMs * 2, window.loop, &QEventLoop::quit);
        window.loop->exec();
    }
    state.counters["files written per save"] = static_cast<double>(written) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveTaskFolderAfterOneChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OutsideChangeToShownTask(benchmark::State& state) {
    Window window;
    CTarvikDoc* document = window.Open(window.lists.folder);
    if (!document) return state.SkipWithError("the folder did not open");
    const std::string file = FileOfFirstTask(window.lists.folder);
    if (file.empty()) return state.SkipWithError("no file holds the first task");
    std::ifstream in(file, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::SetStatusNoteReceiver([&](const std::string&) { window.paint->armed = true; });
    size_t version = 0;
    for (auto _ : state) {
        std::string text = original;
        text.insert(text.find("\r\nSUMMARY:") + 10, "Renamed " + std::to_string(++version) + " ");
        const std::string next = file + ".new";
        std::ofstream(next, std::ios::binary | std::ios::trunc) << text;
        QElapsedTimer clock;
        clock.start();
        fs::rename(next, file);
        if (!window.WaitForPaint()) state.SkipWithError("the window did not follow the change");
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (document->GetShownItem(0)->m_strTask.rfind("Renamed " + std::to_string(version) + " ", 0) != 0)
            state.SkipWithError("the first row is not the changed task");
    }
    platform::SetStatusNoteReceiver({});
}
BENCHMARK(BM_OutsideChangeToShownTask)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
