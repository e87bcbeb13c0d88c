// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/ansi_text.h"

namespace platform {

std::string AnsiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(AnsiUpperByte(static_cast<unsigned char>(c)));
    return upper;
}

bool IsCharAlphaNumeric(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    switch (c) {
    case 0x83:  // ƒ
    case 0x8A: case 0x8C: case 0x8E:  // Š Œ Ž
    case 0x9A: case 0x9C: case 0x9E: case 0x9F:  // š œ ž Ÿ
    case 0xAA: case 0xB5: case 0xBA:  // ª µ º
        return true;
    default: break;
    }
    // À..ÿ are letters, except × and ÷.
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

}  // namespace platform
