// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Work on the items of a long list spread over a few threads: rendering each item with libical
// is what an export of a long list spends its time on.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

// Calls work(i) for every i below count, in order within each of up to four runs of the range;
// rethrows the exception of the lowest i that threw, as a loop would have thrown it.
// Work that mostly waits for the disk may ask for more threads.
template <typename Work>
void ForEachIndex(size_t count, const Work& work, size_t maxThreads = 4) {  // the machine is shared
    constexpr size_t kMinPerThread = 2048;
    const size_t threads = std::clamp<size_t>(count / kMinPerThread, 1, maxThreads);
    std::vector<std::exception_ptr> failures(threads);
    const auto run = [&](size_t part) {
        const size_t end = count * (part + 1) / threads;
        try {
            for (size_t i = count * part / threads; i < end; ++i) work(i);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    std::vector<std::thread> started;
    for (size_t part = 1; part < threads; ++part) started.emplace_back(run, part);
    run(0);
    for (auto& thread : started) thread.join();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}
