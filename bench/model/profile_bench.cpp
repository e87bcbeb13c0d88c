// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Reading settings from a profile that is already parsed, writing one key atomically, and saving
// a list of the largest size a file can hold.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/core/message_box.h"
#include "platform/core/profile.h"
#include "tarvik/model/tarvik_doc.h"

namespace {

// The process id keeps concurrent runs apart. Calling it again gives the same path and recreates
// the folder if an earlier benchmark removed it.
std::string BenchFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("tarvik-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

// Puts [Settings] behind 20 sections of 10 keys each, 200 keys in all. The stream closes on
// return, so the profile is complete before a caller reads it.
std::string ProfileWithManySections() {
    const std::string path = BenchFolder() + "/TARVIK.INI";
    std::ofstream out(path, std::ios::trunc);
    for (int s = 0; s < 20; ++s) {
        out << "[Section " << s << "]\n";
        for (int k = 0; k < 10; ++k) out << "Key" << k << "=" << s * k << "\n";
    }
    out << "[Settings]\nConfirmDelete=1\nAutoSort=0\nDefSortKey=2\n";
    return path;
}

void BM_ReadThreeSettings(benchmark::State& state) {
    const std::string ini = ProfileWithManySections();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::GetProfileInt(ini, "Settings", "ConfirmDelete", 1));
        benchmark::DoNotOptimize(platform::GetProfileInt(ini, "Settings", "AutoSort", 0));
        benchmark::DoNotOptimize(platform::GetProfileInt(ini, "Settings", "DefSortKey", 0));
    }
    // The library may call a benchmark several times while it looks for an iteration count, so
    // each call builds its own profile and clears it away.
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_ReadThreeSettings);
void BM_WriteOneKey(benchmark::State& state) {
    const std::string ini = ProfileWithManySections();
    int value = 0;
    // The value grows each round, so no write repeats the one before. The generated profile lacks
    // this section, so the first write meets a file without the key and later ones find it there.
    for (auto _ : state) platform::WriteProfileInt(ini, "Most Recent Trelk List", "File", ++value);
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMillisecond);

void BM_SaveLargestList(benchmark::State& state) {
    platform::ScriptedMessageBoxes boxes;
    CTarvikDoc doc;
    for (int i = 0; i < 32764; ++i) {
        auto item = std::make_unique<CTarvikItem>();
        item->m_strTask = "Task number " + std::to_string(i);
        item->m_strNote = "A note of moderate length for item " + std::to_string(i);
        // The shown list borrows the pointer that m_allItems owns. It must be taken before the
        // move, which leaves item null; the object itself stays at the same address.
        doc.m_shownItems.push_back(item.get());
        doc.m_allItems.push_back(std::move(item));
    }
    const std::string path = BenchFolder() + "/large.tvk";
    for (auto _ : state)
        if (!doc.OnSaveDocument(path)) state.SkipWithError("save failed");
    // The size has to be read before the folder and the file in it are deleted.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_SaveLargestList)->Unit(benchmark::kMillisecond);

}  // namespace
