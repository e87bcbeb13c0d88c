// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Keeping the earlier version of the largest list a file holds: what it adds to a save, and a
// second name for the replaced file measured against a copy of it.
#include "list_generator.h"

#include "platform/core/clock.h"
#include "platform/core/file_io.h"
#include "platform/core/file_record.h"
#include "platform/core/message_box.h"
#include "tarvik/model/list_versions.h"
#include "tarvik/model/version_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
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

// The store's keep alone, with the thinning that follows it: the list about to be replaced
// becoming the version by a second name (1), or, when it has another name already, a copy
// (0; a clone where the file system allows, here a copy in the kernel).
void KeepVersionOfLargestList(benchmark::State& state) {
    BenchState bench;
    const VersionStore store;
    const std::string otherName = bench.Folder() + "/other name";
    int64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::WriteFileAtomically(bench.List(), ListBytes(round++), 0600);
        if (state.range(0) == 0) ::link(bench.List().c_str(), otherName.c_str());
        state.ResumeTiming();
        const platform::ReplaceFinish finish = store.KeepFile(bench.List(), "Tarvik");
        state.PauseTiming();
        ::unlink(otherName.c_str());
        if (finish) finish(true);
        store.Thin(platform::CurrentTime());
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(ListBytes(0).size());
}
BENCHMARK(KeepVersionOfLargestList)->ArgName("link")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole save of the program over the list, with keeping (1) and without (0).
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
        platform::FileRecord now;
        doc.CompareFileWithDisk(&now);
        doc.AcceptFileOnDisk(now);
        state.ResumeTiming();
        if (!doc.OnSaveDocument(bench.List())) state.SkipWithError("save failed");
    }
    StopKeepingVersions();
}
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

BENCHMARK(SaveLargestList)->ArgName("keeping")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
