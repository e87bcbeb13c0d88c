#pragma once
// Letter case and letter-or-digit tests on Windows-1252 bytes, one byte at a time.
#include <string>
#include <string_view>

namespace platform {

// The capital of a Windows-1252 byte; bytes without one (ß, µ, digits, signs) come back unchanged.
unsigned char AnsiUpperByte(unsigned char c);

// A copy of the text with every byte upper-cased; its length never changes.
std::string AnsiUpper(std::string_view text);

// True for the letters (both cases, accented ones included) and the digits 0-9.
bool IsCharAlphaNumeric(unsigned char c);

}  // namespace platform
