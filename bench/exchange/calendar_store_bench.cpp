// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The calendar store on the largest list (32764 generated items): opening a vdir folder (cold:
// the files' pages dropped from the page cache first; warm) and an iCalendar file, a save after
// one item changed, and a task file changed by another program taken in.
#include "bench/model/list_generator.h"
#include "tarvik/exchange/calendar_store.h"
#include "tarvik/exchange/list_ical.h"
#include "tarvik/exchange/vdir.h"
#include "platform/core/file_io.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr size_t kItems = 32764;
constexpr time_t kStamp = 1798880400;

struct Lists {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("calendar-bench-" + std::to_string(getpid()));
    std::string folder = (root / "tasks").string();
    std::string ics = (root / "tasks.ics").string();

    Lists() {
        std::filesystem::create_directories(root);
        const OwnedItemList items = MakeLargeList(kItems);
        ItemList borrowed;
        for (const auto& item : items) borrowed.push_back(item.get());
        ExportVdir(borrowed, kStamp, folder, {});
        platform::WriteFileAtomically(ics, ListToIcs(borrowed, kStamp), 0600);
    }
    ~Lists() { std::filesystem::remove_all(root); }
};

const Lists& TheLists() {
    static const Lists lists;
    return lists;
}

ItemList Borrowed(const OwnedItemList& items) {
    ItemList list;
    for (const auto& item : items) list.push_back(item.get());
    return list;
}

// Drops the pages of the folder's files from the page cache, as after a reboot (the directory
// entries and inodes stay cached).
void DropPages(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

void BM_OpenVdirCold(benchmark::State& state) {
    const Lists& lists = TheLists();
    for (auto _ : state) {
        state.PauseTiming();
        ::sync();
        DropPages(lists.folder);
        state.ResumeTiming();
        CalendarStore store;
        benchmark::DoNotOptimize(store.Open(lists.folder));
    }
}
BENCHMARK(BM_OpenVdirCold)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenVdirWarm(benchmark::State& state) {
    const Lists& lists = TheLists();
    for (auto _ : state) {
        CalendarStore store;
        benchmark::DoNotOptimize(store.Open(lists.folder));
    }
}
BENCHMARK(BM_OpenVdirWarm)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenIcsFile(benchmark::State& state) {
    const Lists& lists = TheLists();
    for (auto _ : state) {
        CalendarStore store;
        benchmark::DoNotOptimize(store.Open(lists.ics));
    }
}
BENCHMARK(BM_OpenIcsFile)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SaveVdirAfterOneChange(benchmark::State& state) {
    const Lists& lists = TheLists();
    CalendarStore store;
    OwnedItemList items = store.Open(lists.folder);
    const ItemList borrowed = Borrowed(items);
    size_t written = 0;
    for (auto _ : state) {
        items[100]->m_nPriority = items[100]->m_nPriority == PRIORITY_URGENT ? PRIORITY_OPTIONAL : PRIORITY_URGENT;
        written += store.Save(borrowed, kStamp).filesWritten;
    }
    state.counters["files written per save"] = static_cast<double>(written) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveVdirAfterOneChange)->Unit(benchmark::kMillisecond)->Iterations(20);

// Another program rewrites one task file; the store finds it among all of them and takes it in.
void BM_TakeInOneChangedFile(benchmark::State& state) {
    const Lists& lists = TheLists();
    CalendarStore store;
    OwnedItemList items = store.Open(lists.folder);
    const ItemList borrowed = Borrowed(items);
    const std::string victim = std::filesystem::directory_iterator(lists.folder)->path().string();
    std::ifstream in(victim, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = original;
        text.insert(text.find("SUMMARY:") + 8, "Renamed " + std::to_string(taken) + " ");
        platform::WriteFileAtomically(victim, text, 0600);
        state.ResumeTiming();
        for (auto& change : store.ChangesOnDisk(borrowed)) {
            store.TakeTheirs(change);
            ++taken;
        }
    }
    state.counters["changes per look"] = static_cast<double>(taken) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TakeInOneChangedFile)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
