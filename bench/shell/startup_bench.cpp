// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The whole tarvik start with the largest list named on the command line: a fresh process
// (tarvik_start, beside this program) starts, closes its about box at once, opens the list,
// paints the list window and ends after the first paint, so that loading and Qt's set-up count too.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/model/list_generator.h"
#include "bench/shell/bench_application.h"

extern char** environ;

namespace {
constexpr size_t kLargestList = 32764;

struct Workspace {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tarvik-start-" + std::to_string(getpid()));
    std::string list = (folder / "largest.tvk").string();
    Workspace() {
        UseScratchFolders(folder);
        std::ofstream(list, std::ios::binary) << LargeListFileBytes(kLargestList);
    }
    ~Workspace() { std::filesystem::remove_all(folder); }
};

void BM_StartOpenPaintExit(benchmark::State& state) {
    Workspace workspace;
    std::string start = (std::filesystem::canonical("/proc/self/exe").parent_path() / "tarvik_start").string();
    for (auto _ : state) {
        char* args[] = {start.data(), workspace.list.data(), nullptr};
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, start.c_str(), nullptr, nullptr, args, environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child start failed");
            break;
        }
    }
}
BENCHMARK(BM_StartOpenPaintExit)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
