// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a list file. Beyond the sanitizers' own checks it aborts when the
// reader allocates more than the input can justify, when a document it accepted holds a null
// or repeated item, or does not read back the same after being written, or when the same bytes
// read in pieces through a source, as a file is read, give another result.
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/tarvik_strings.h"

#include "platform/core/archive.h"
#include "platform/core/exceptions.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <span>

namespace {

// Counted only while a file is being read.
bool g_counting = false;
size_t g_allocatedBytes = 0;
size_t g_largestAllocation = 0;

void CountAllocation(const volatile void*, size_t size) {
    if (!g_counting) return;
    g_allocatedBytes += size;
    if (size > g_largestAllocation) g_largestAllocation = size;
}
void IgnoreFree(const volatile void*) {}

// Each item takes at least 12 bytes of the file; an item object, its pointer and its texts
// (never longer than the bytes they came from) stay well within this many bytes per input byte.
constexpr size_t kBytesPerInputByte = 16;
constexpr size_t kFixedAllowance = 16 * 1024;  // exception objects, message texts

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "list file reader: %s\n", what);
    std::abort();
}

// Read into a fresh document; false when the reader refused the bytes.
bool Load(CTarvikDoc& doc, platform::Archive& in) {
    try {
        doc.Serialize(in);
        return true;
    } catch (const platform::ArchiveException&) {
        return false;
    }
}

void RequireDistinctItems(const CTarvikDoc& doc) {
    std::set<const CTarvikItem*> seen;
    for (const auto& item : doc.m_allItems) {
        Require(item != nullptr, "null item");
        Require(seen.insert(item.get()).second, "item held twice");
    }
}

bool Load(CTarvikDoc& doc, std::span<const uint8_t> bytes) {
    platform::Archive in(bytes);
    return Load(doc, in);
}

// The bytes given in pieces of the same size, which the input's first byte chooses.
bool LoadInPieces(CTarvikDoc& doc, std::span<const uint8_t> bytes) {
    const size_t piece = bytes.empty() ? 1 : 1 + bytes[0] % 64;
    size_t at = 0;
    platform::Archive in([&](uint8_t* into, size_t size) {
        const size_t n = std::min({size, piece, bytes.size() - at});
        std::memcpy(into, bytes.data() + at, n);
        at += n;
        return n;
    }, bytes.size());
    return Load(doc, in);
}

void RequireSameItems(const CTarvikDoc& a, const CTarvikDoc& b, const char* what) {
    Require(a.GetItemCount() == b.GetItemCount(), what);
    for (int i = 0; i < a.GetItemCount(); ++i) {
        const CTarvikItem& x = *a.m_allItems[i];
        const CTarvikItem& y = *b.m_allItems[i];
        Require(x.m_strTask == y.m_strTask && x.m_strNote == y.m_strNote && x.m_date == y.m_date &&
                    x.m_bCompleted == y.m_bCompleted && x.m_nPriority == y.m_nPriority,
                what);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterTarvikStrings();
    __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CTarvikDoc doc;
    g_allocatedBytes = g_largestAllocation = 0;
    g_counting = true;
    const bool loaded = Load(doc, {data, size});
    g_counting = false;
    Require(g_allocatedBytes <= kBytesPerInputByte * size + kFixedAllowance, "allocated more than the input justifies");
    CTarvikDoc inPieces;
    Require(LoadInPieces(inPieces, {data, size}) == loaded, "read in pieces, the bytes are taken otherwise");
    if (!loaded) return 0;
    RequireSameItems(doc, inPieces, "items read in pieces differ");

    RequireDistinctItems(doc);
    platform::Archive out;
    doc.Serialize(out);
    CTarvikDoc again;
    Require(Load(again, out.Bytes()), "a written list does not read back");
    RequireSameItems(doc, again, "item changed by a write and read");
    return 0;
}
