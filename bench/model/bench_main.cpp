// The one main of the model's benchmark program; every other file here only adds benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
