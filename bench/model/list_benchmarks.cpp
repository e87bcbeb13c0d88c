// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Reading, writing, the check before a save, sorting, searching and one sorted insertion on the
// largest list a file can hold.
#include "list_generator.h"

#include "platform/core/archive.h"
#include "platform/core/document_io.h"
#include "platform/core/file_io.h"
#include "platform/core/file_record.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <unistd.h>

namespace {

constexpr size_t kLargestList = 32764;

const std::string& LargestListBytes() {
    static const std::string bytes = LargeListFileBytes(kLargestList);
    return bytes;
}

// A scratch file in the temporary folder, gone when the benchmark ends.
class ScratchFile {
public:
    ScratchFile()
        : m_path((std::filesystem::temp_directory_path() / ("tarvik-bench-" + std::to_string(getpid()) + ".tvk"))
                     .string()) {}
    ~ScratchFile() { std::filesystem::remove(m_path); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

void Load(CTarvikDoc& doc, std::string_view bytes) {
    platform::Archive in(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    doc.Serialize(in);
}

// An open document stays; closing it is no part of reading.
void DiscardUntimed(benchmark::State& state, std::unique_ptr<CTarvikDoc> doc) {
    benchmark::DoNotOptimize(doc->m_allItems.data());
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
}

// The whole open path of a list file: the file read into memory and every item parsed.
void ReadListFile(benchmark::State& state) {
    ScratchFile file;
    platform::WriteFileAtomically(file.Path(), LargestListBytes(), 0600);
    for (auto _ : state) {
        auto doc = std::make_unique<CTarvikDoc>();
        if (!platform::ReadDocumentFile(file.Path(), [&](platform::Archive& ar) { doc->Serialize(ar); }))
            state.SkipWithError("read failed");
        DiscardUntimed(state, std::move(doc));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargestListBytes().size()));
}
BENCHMARK(ReadListFile)->Unit(benchmark::kMillisecond);

// Only the parse of bytes already in memory.
void ParseListBytes(benchmark::State& state) {
    for (auto _ : state) {
        auto doc = std::make_unique<CTarvikDoc>();
        Load(*doc, LargestListBytes());
        DiscardUntimed(state, std::move(doc));
    }
}
BENCHMARK(ParseListBytes)->Unit(benchmark::kMillisecond);

// The save path: the items serialized and the file replaced atomically, synced to disk.
void WriteListFile(benchmark::State& state) {
    ScratchFile file;
    CTarvikDoc doc;
    Load(doc, LargestListBytes());
    for (auto _ : state) {
        const bool written = platform::WriteDocumentFile(file.Path(), [&] {
            platform::Archive out;
            doc.Serialize(out);
            return std::string(out.Bytes().begin(), out.Bytes().end());
        });
        if (!written) state.SkipWithError("write failed");
    }
}
BENCHMARK(WriteListFile)->Unit(benchmark::kMillisecond);

// The check that a save makes just before it replaces the file: is it still the one read? The
// file is read and hashed in full, since neither size nor time tells an edit in place.
void IdentityCheckBeforeSave(benchmark::State& state) {
    ScratchFile file;
    platform::FileRecord record;
    platform::WriteFileAtomically(file.Path(), LargestListBytes(), 0600, platform::ExistingMode::Keep, nullptr, &record);
    for (auto _ : state)
        if (platform::CompareWithDisk(record, file.Path()) != platform::FileChange::None) state.SkipWithError("changed");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargestListBytes().size()));
}
BENCHMARK(IdentityCheckBeforeSave)->Unit(benchmark::kMillisecond);

// SortItems on the list in file order; the copy that each round starts from is not timed.
void SortItems(benchmark::State& state) {
    CTarvikDoc doc;
    Load(doc, LargestListBytes());
    doc.m_nSortKey = static_cast<int16_t>(state.range(0));
    ItemList fileOrder;
    for (const auto& item : doc.m_allItems) fileOrder.push_back(item.get());
    for (auto _ : state) {
        state.PauseTiming();
        ItemList list = fileOrder;
        state.ResumeTiming();
        doc.SortItems(list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(SortItems)->ArgName("key")->Arg(SORT_BY_DATE)->Arg(SORT_BY_PRIORITY)->Arg(SORT_BY_TASK)
    ->Unit(benchmark::kMillisecond);

// A case-blind whole-word search for a task word, with the other criteria left open.
void ApplyFilterWholeWord(benchmark::State& state) {
    CTarvikDoc doc;
    Load(doc, LargestListBytes());
    doc.m_bShowAll = 0;
    doc.m_strFindTask = "call";
    doc.m_bWholeWord = 1;
    for (auto _ : state) {
        doc.ApplyFilter();
        benchmark::DoNotOptimize(doc.m_shownItems.data());
    }
    state.counters["shown"] = doc.GetShownCount();
}
BENCHMARK(ApplyFilterWholeWord)->Unit(benchmark::kMillisecond);

// One item placed by task into the sorted list, as Add Item and an edit with auto sort do.
void InsertSortedByTask(benchmark::State& state) {
    CTarvikDoc doc;
    Load(doc, LargestListBytes());
    doc.m_nSortKey = SORT_BY_TASK;
    ItemList list;
    for (const auto& item : doc.m_allItems) list.push_back(item.get());
    doc.SortItems(list);
    CTarvikItem item;
    item.m_strTask = "Meeting about the budget review";
    for (auto _ : state) {
        const int at = doc.InsertSorted(list, &item);
        state.PauseTiming();
        list.erase(list.begin() + at);
        state.ResumeTiming();
    }
}
BENCHMARK(InsertSortedByTask)->Unit(benchmark::kMillisecond);

}  // namespace
