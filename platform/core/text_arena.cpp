// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/text_arena.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;

// A block of size bytes, a whole number of huge pages, that starts on a huge page and is advised
// to be backed by them; the mapping is returned through mapping and mappingSize. nullptr when
// the kernel refuses the mapping.
void* MapHugePageBlock(size_t size, void*& mapping, size_t& mappingSize) {
    mappingSize = size + kHugePage;  // room to start the block on a huge page
    mapping = mmap(nullptr, mappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        mapping = nullptr;
        return nullptr;
    }
    const auto start = (reinterpret_cast<uintptr_t>(mapping) + kHugePage - 1) & ~(kHugePage - 1);
    auto* block = reinterpret_cast<void*>(start);
    madvise(block, size, MADV_HUGEPAGE);  // only advice: small pages still work
    return block;
}

}  // namespace

TextArena::TextArena(size_t expectedBytes) {
    const size_t size = (expectedBytes + kHugePage - 1) & ~(kHugePage - 1);
    // Below a huge page the heap serves as well.
    void* block = expectedBytes >= kHugePage ? MapHugePageBlock(size, m_mapping, m_mappingSize) : nullptr;
    if (block)
        m_texts.emplace(block, size, std::pmr::new_delete_resource());
    else
        m_texts.emplace(expectedBytes ? expectedBytes : 1, std::pmr::new_delete_resource());
}

TextArena::~TextArena() {
    m_texts.reset();
    if (m_mapping) munmap(m_mapping, m_mappingSize);
}

void* TextArena::do_allocate(size_t bytes, size_t alignment) { return m_texts->allocate(bytes, alignment); }

}  // namespace platform
