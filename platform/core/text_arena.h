// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Memory for many texts that are made together and freed together, such as the texts of a list
// as it is read: one block, taken from the kernel with the advice to back it with huge pages, so
// that a large list costs a few page faults rather than one for every 4 KiB. A text freed gives
// nothing back until the arena goes; texts that outgrow the block take memory from the heap.
#include <cstddef>
#include <memory_resource>
#include <optional>

namespace platform {

class TextArena final : public std::pmr::memory_resource {
public:
    // expectedBytes: about what the texts will take; more is fine.
    explicit TextArena(size_t expectedBytes);
    ~TextArena() override;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

private:
    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    void* m_mapping = nullptr;  // none when the heap serves
    size_t m_mappingSize = 0;
    std::optional<std::pmr::monotonic_buffer_resource> m_texts;
};

}  // namespace platform
