// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Lossless conversion between Windows-1252 bytes and Unicode. The five bytes that the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same value, so
// every byte string survives a round trip through Unicode unchanged.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

char32_t Cp1252ToCodePoint(unsigned char byte);
// The byte of a code point, or nothing when the code page cannot hold it.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);
bool IsCp1252Encodable(char32_t codePoint);

struct Cp1252Error {
    enum Kind { Unencodable, MalformedUtf8 };
    Kind kind = Unencodable;
    size_t offset = 0;          // in the input: a byte offset for UTF-8, an index for code points
    char32_t codePoint = 0;     // the refused character (Unencodable only)
};

std::string Cp1252ToUtf8(std::string_view bytes);
// The same text written at out, which has room for three bytes for each byte; returns its end.
char* PutCp1252AsUtf8(std::string_view bytes, char* out);
std::u32string Cp1252ToCodePoints(std::string_view bytes);

// Nothing, with the reason in *error, when a character has no byte or the UTF-8 is malformed.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8, Cp1252Error* error = nullptr);
std::optional<std::string> CodePointsToCp1252(std::u32string_view codePoints, Cp1252Error* error = nullptr);

// For showing a file name inside a message: UTF-8 (as the file system gives it) to the code page,
// with "?" for each character it cannot hold and for each byte that is not UTF-8, and its
// control characters escaped (EscapeCp1252Controls).
std::string Utf8ToCp1252ForDisplay(std::string_view utf8);
// The same, counting the "?" put in into *replaced.
std::string Utf8ToCp1252Replacing(std::string_view utf8, size_t* replaced = nullptr);

// Decodes one strict UTF-8 sequence at pos (no overlong forms, surrogates or values past U+10FFFF)
// and moves pos past it; nothing, with pos where it was, for a malformed one.
std::optional<char32_t> DecodeUtf8(std::string_view utf8, size_t& pos);

// The byte offset of the first sequence that is not UTF-8, if any.
std::optional<size_t> FirstMalformedUtf8(std::string_view utf8);

}  // namespace platform
