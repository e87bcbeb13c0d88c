// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Letter case and letter-or-digit tests on Windows-1252 bytes, one byte at a time.
#include <array>
#include <string>
#include <string_view>

namespace platform {

namespace ansi_detail {
constexpr unsigned char UpperOf(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: break;
    }
    // à..þ sit 0x20 above their capitals, except ÷ (a sign).
    if (c >= 0xE0 && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    return c;
}

// A table, because the search filter upper-cases every byte of every item it looks at.
inline constexpr auto kUpper = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = UpperOf(static_cast<unsigned char>(c));
    return table;
}();
}  // namespace ansi_detail

// The capital of a Windows-1252 byte; bytes without one (ß, µ, digits, signs) come back unchanged.
inline unsigned char AnsiUpperByte(unsigned char c) { return ansi_detail::kUpper[c]; }

// A copy of the text with every byte upper-cased; its length never changes.
std::string AnsiUpper(std::string_view text);

// True for the letters (both cases, accented ones included) and the digits 0-9.
bool IsCharAlphaNumeric(unsigned char c);

}  // namespace platform
