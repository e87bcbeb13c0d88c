// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A fast 64-bit hash of bytes, fed in pieces: for telling files apart, not for security.
#include <cstdint>
#include <string_view>

namespace platform {

class ContentHash {
public:
    // Pieces may be of any size: the result depends only on the bytes and their order.
    void Add(std::string_view bytes);
    uint64_t Value() const;

private:
    uint64_t m_state = 0x9E3779B97F4A7C15ull;
    uint64_t m_pending = 0;  // bytes of an unfinished 8-byte word, lowest first
    unsigned m_pendingCount = 0;
    uint64_t m_length = 0;
};

uint64_t HashOf(std::string_view bytes);

}  // namespace platform
