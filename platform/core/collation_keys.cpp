// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/collation_keys.h"

#include "platform/core/collation.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr size_t kTextsPerThread = 4096;
constexpr size_t kMaxThreads = 4;
constexpr size_t kInsertionSortSize = 12;

struct KeyRef {
    std::string_view key;
    uint32_t index;
};

int ByteAt(const KeyRef& ref, size_t depth) {
    return depth < ref.key.size() ? static_cast<unsigned char>(ref.key[depth]) : -1;
}

bool LessFrom(const KeyRef& a, const KeyRef& b, size_t depth) {
    const int byKey = a.key.substr(std::min(depth, a.key.size())).compare(b.key.substr(std::min(depth, b.key.size())));
    return byKey < 0 || (byKey == 0 && a.index < b.index);
}

// Three-way radix quicksort on the key bytes from depth on, equal keys by index: keys share
// long prefixes (the same first words), which this compares once instead of in every comparison.
// Past a recursion depth of budget (partitions that keep coming out lopsided), the rest goes to
// std::sort, so the stack stays small whatever the texts.
void MultikeySort(KeyRef* a, size_t n, size_t depth, int budget) {
    while (n > 1) {
        if (n <= kInsertionSortSize || budget <= 0) {
            std::sort(a, a + n, [depth](const KeyRef& x, const KeyRef& y) { return LessFrom(x, y, depth); });
            return;
        }
        const int b0 = ByteAt(a[0], depth), b1 = ByteAt(a[n / 2], depth), b2 = ByteAt(a[n - 1], depth);
        const int pivot = std::max(std::min(b0, b1), std::min(std::max(b0, b1), b2));
        size_t lt = 0, i = 0, gt = n;
        while (i < gt) {
            const int b = ByteAt(a[i], depth);
            if (b < pivot)
                std::swap(a[lt++], a[i++]);
            else if (b > pivot)
                std::swap(a[i], a[--gt]);
            else
                ++i;
        }
        MultikeySort(a, lt, depth, budget - 1);
        MultikeySort(a + gt, n - gt, depth, budget - 1);
        if (pivot == -1) {  // the keys ended together: they are equal
            std::sort(a + lt, a + gt, [](const KeyRef& x, const KeyRef& y) { return x.index < y.index; });
            return;
        }
        a += lt;
        n = gt - lt;
        ++depth;
    }
}

}  // namespace

CollationKeys::CollationKeys(std::span<const std::string_view> texts) {
    const size_t threads = std::clamp<size_t>(texts.size() / kTextsPerThread, 1, kMaxThreads);
    const size_t chunkSize = (texts.size() + threads - 1) / threads;
    std::vector<std::vector<size_t>> ends(threads);
    m_buffers.resize(threads);
    auto fill = [&](size_t c, const TextCollator& collator) {
        const size_t first = std::min(texts.size(), c * chunkSize), last = std::min(texts.size(), first + chunkSize);
        ends[c].reserve(last - first);
        for (size_t i = first; i < last; ++i) {
            // The texts lie scattered; fetching ahead saves the waits.
            if (i + 8 < last) __builtin_prefetch(texts[i + 8].data());
            collator.AppendSortKey(texts[i], m_buffers[c]);
            ends[c].push_back(m_buffers[c].size());
        }
    };
    std::vector<std::exception_ptr> failures(threads);
    auto guarded = [&](size_t c) {
        try {
            if (c == 0) {
                fill(c, UserCollator());
            } else {
                const TextCollator own(UserCollator());
                fill(c, own);
            }
        } catch (...) {
            failures[c] = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (size_t c = 1; c < threads; ++c) {
        try {
            workers.emplace_back(guarded, c);
        } catch (...) {
            // No thread to be had (or no memory for one): this one does the part, so that no
            // started thread is left running when the failure would otherwise leave this scope.
            guarded(c);
        }
    }
    guarded(0);
    for (auto& worker : workers) worker.join();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);

    m_keys.reserve(texts.size());
    for (size_t c = 0; c < threads; ++c) {
        size_t begin = 0;
        for (size_t end : ends[c]) {
            m_keys.push_back(std::string_view(m_buffers[c]).substr(begin, end - begin));
            begin = end;
        }
    }
}

std::vector<uint32_t> CollationKeys::SortedOrder() const {
    std::vector<KeyRef> refs;
    refs.reserve(m_keys.size());
    for (uint32_t i = 0; i < m_keys.size(); ++i) refs.push_back({m_keys[i], i});
    int budget = 4;  // twice the depth of a balanced split
    for (size_t n = refs.size(); n > 1; n >>= 1) budget += 2;
    MultikeySort(refs.data(), refs.size(), 0, budget);
    std::vector<uint32_t> order;
    order.reserve(refs.size());
    for (const KeyRef& ref : refs) order.push_back(ref.index);
    return order;
}

}  // namespace platform
