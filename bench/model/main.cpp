// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The one main of the model's benchmark program; "--make COUNT FILE [SEED]" writes a generated list
// file instead of running the benchmarks.
#include "list_generator.h"

#include "tarvik/resources/tarvik_strings.h"

#include "platform/core/file_io.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
int MakeListFile(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s --make COUNT FILE [SEED]\n", argv[0]);
        return 2;
    }
    const size_t count = std::strtoul(argv[2], nullptr, 10);
    const uint32_t seed = argc == 5 ? static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10)) : 1994;
    try {
        platform::WriteFileAtomically(argv[3], LargeListFileBytes(count, seed), 0666);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: cannot write %s (%s)\n", argv[0], argv[3], e.what());
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    RegisterTarvikStrings();
    if (argc >= 2 && std::string(argv[1]) == "--make") return MakeListFile(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
