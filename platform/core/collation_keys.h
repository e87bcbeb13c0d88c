// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Sorting many Windows-1252 texts by the user's collation: their keys, made once (on a few
// threads for long lists), and the order those keys give.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CollationKeys {
public:
    // The keys of UserCollator() for each text, in the same order.
    explicit CollationKeys(std::span<const std::string_view> texts);
    CollationKeys(const CollationKeys&) = delete;
    CollationKeys& operator=(const CollationKeys&) = delete;

    size_t size() const { return m_keys.size(); }
    std::string_view operator[](size_t i) const { return m_keys[i]; }

    // The positions 0..size()-1 in the order of their texts; equal texts keep their order.
    std::vector<uint32_t> SortedOrder() const;

private:
    std::vector<std::string> m_buffers;  // one per thread; never moved once filled
    std::vector<std::string_view> m_keys;
};

}  // namespace platform
