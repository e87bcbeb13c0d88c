// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/control_escapes.h"

#include "platform/core/cp1252.h"

namespace platform {
namespace {

// Writes exactly two hex digits from the low eight bits of value, which is enough because callers
// pass a single byte or a code point below 0xA0.
void AppendEscape(std::string& out, unsigned value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[(value >> 4) & 0xF];
    out += kHex[value & 0xF];
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

std::string EscapeControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const auto c = DecodeUtf8(utf8, pos);
        if (!c) {
            // A failed decode leaves pos where it was, so this step must advance it, or the loop
            // would never end. Decoding resumes at the very next byte.
            AppendEscape(out, static_cast<unsigned char>(utf8[pos++]));
        } else if (IsControl(*c)) {
            // The code point is shown, not its bytes: C2 85 decodes to 0x85 and comes out as \x85,
            // just as a lone byte 85 does.
            AppendEscape(out, static_cast<unsigned>(*c));
        } else {
            out.append(utf8, start, pos - start);
        }
    }
    return out;
}

std::string EscapeCp1252Controls(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // The test is on the code point because most bytes from 0x80 to 0x9F are printable: 0x80
        // is the euro sign and stays, while 0x81 maps to a control and is escaped.
        if (IsControl(Cp1252ToCodePoint(value)))
            AppendEscape(out, value);
        else
            out += byte;
    }
    return out;
}

}  // namespace platform
