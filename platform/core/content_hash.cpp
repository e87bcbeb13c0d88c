// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/content_hash.h"

#include <bit>
#include <cstring>

namespace platform {
namespace {

// Folds bytes into a 64-bit state, eight at a time, and scrambles the state once more when the
// value is read. Bytes that do not fill a word wait in the object until the next piece completes
// it, so where the pieces are cut has no influence. Reading the value changes nothing, and more
// bytes may be added afterwards.
constexpr uint64_t kMultiplier = 0xFF51AFD7ED558CCDull;

// One word at a time, so that hashing a large list costs little more than reading it.
uint64_t Mix(uint64_t state, uint64_t word) {
    state ^= word * kMultiplier;
    state = (state << 29) | (state >> 35);
    return state * 0xC4CEB9FE1A85EC53ull + 0x165667B19E3779F9ull;
}

uint64_t WordAt(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    // Words are read lowest byte first on any machine, matching how the pending bytes are packed.
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

}  // namespace

void ContentHash::Add(std::string_view bytes) {
    m_length += bytes.size();
    // After pieces of 3 and 10 bytes, five bytes complete the pending word and the other five
    // become pending.
    while (m_pendingCount != 0 && !bytes.empty()) {
        m_pending |= uint64_t(static_cast<unsigned char>(bytes.front())) << (8 * m_pendingCount);
        bytes.remove_prefix(1);
        if (++m_pendingCount == 8) {
            m_state = Mix(m_state, m_pending);
            m_pending = 0;
            m_pendingCount = 0;
        }
    }
    while (bytes.size() >= 8) {
        m_state = Mix(m_state, WordAt(bytes.data()));
        bytes.remove_prefix(8);
    }
    for (char c : bytes) m_pending |= uint64_t(static_cast<unsigned char>(c)) << (8 * m_pendingCount++);
}

uint64_t ContentHash::Value() const {
    // The length separates inputs whose pending words are equal, such as "a" and "a" followed by a
    // zero byte.
    uint64_t h = Mix(Mix(m_state, m_pending), m_length);
    h ^= h >> 33;
    h *= kMultiplier;
    return h ^ (h >> 33);
}

uint64_t HashOf(std::string_view bytes) {
    ContentHash hash;
    hash.Add(bytes);
    return hash.Value();
}

}  // namespace platform
