// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Keeping the earlier version of the largest list a file holds: what it adds to a save, and the
// copy it makes measured against a hard link.
#include "list_generator.h"

#include "platform/core/clock.h"
#include "platform/core/file_io.h"
#include "platform/core/file_record.h"
#include "platform/core/message_box.h"
#include "tarvik/model/list_versions.h"
#include "tarvik/model/version_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

constexpr size_t kLargestList = 32764;

// A folder of its own for the list and the state folder, gone when the benchmark ends.
class BenchState {
public:
    BenchState()
        : m_folder(std::filesystem::temp_directory_path() / ("tarvik-version-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_folder);
        setenv("XDG_STATE_HOME", (m_folder / "state").c_str(), 1);
    }
    ~BenchState() { std::filesystem::remove_all(m_folder); }
    std::string List() const { return (m_folder / "large.tvk").string(); }
    std::string Folder() const { return m_folder.string(); }

private:
    std::filesystem::path m_folder;
};

// Two different lists in turn, so that no keep is skipped as equal to the one before.
const std::string& ListBytes(int64_t round) {
    static const std::string a = LargeListFileBytes(kLargestList, 1994), b = LargeListFileBytes(kLargestList, 2027);
    return round % 2 ? b : a;
}

// The store's keep alone: a clone where the file system allows, here a copy in the kernel; the
// hash of the file is read too, as for tvk import (a save knows it already).
void KeepVersionOfLargestList(benchmark::State& state) {
    BenchState bench;
    const VersionStore store;
    int64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::WriteFileAtomically(bench.List(), ListBytes(round++), 0600);
        state.ResumeTiming();
        store.KeepFile(bench.List(), "Tarvik");
    }
    state.counters["bytes"] = static_cast<double>(ListBytes(0).size());
}
// Few enough that the store stays within its size unthinned.
BENCHMARK(KeepVersionOfLargestList)->Unit(benchmark::kMillisecond)->Iterations(30);

// What a hard link in place of the copy would cost (not taken: see CopyFile).
void HardLinkLargestList(benchmark::State& state) {
    BenchState bench;
    platform::WriteFileAtomically(bench.List(), ListBytes(0), 0600);
    const std::string link = bench.Folder() + "/linked";
    for (auto _ : state) {
        if (::link(bench.List().c_str(), link.c_str()) != 0) state.SkipWithError("link failed");
        state.PauseTiming();
        ::unlink(link.c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(HardLinkLargestList)->Unit(benchmark::kMillisecond);

// Letting old versions go once the store is full of the largest list's: one of them is removed.
void ThinFullStore(benchmark::State& state) {
    BenchState bench;
    const VersionStore store;
    int64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.KeepBytes(bench.List(), ListBytes(round++), "Tarvik");
        state.ResumeTiming();
        store.Thin(platform::CurrentTime());
    }
}
BENCHMARK(ThinFullStore)->Unit(benchmark::kMillisecond)->Iterations(60);

// A whole save of the program over the list, with keeping (1) and without (0), saves following
// each other at once or with a pause between them (as a user saves), in which the system writes
// the copies out: back to back, writing them out slows the saves that follow.
void SaveLargestList(benchmark::State& state) {
    BenchState bench;
    platform::ScriptedMessageBoxes boxes;
    if (state.range(0)) StartKeepingVersions("Tarvik", {});
    CTarvikDoc docs[2];
    for (int i = 0; i < 2; ++i) docs[i].m_allItems = MakeLargeList(kLargestList, i ? 2027 : 1994);
    platform::WriteFileAtomically(bench.List(), ListBytes(1), 0600);
    int64_t round = 0;
    for (auto _ : state) {
        CTarvikDoc& doc = docs[round++ % 2];
        state.PauseTiming();  // the other document's save is ours to replace, as if the user said so
        ThinKeptVersions();   // as the program does when it is idle again
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(1)));
        platform::FileRecord now;
        doc.CompareFileWithDisk(&now);
        doc.AcceptFileOnDisk(now);
        state.ResumeTiming();
        if (!doc.OnSaveDocument(bench.List())) state.SkipWithError("save failed");
    }
    StopKeepingVersions();
}
BENCHMARK(SaveLargestList)
    ->ArgNames({"keeping", "pause_ms"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 200})
    ->Args({1, 200})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace
