// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/cp1252.h"

#include "platform/core/control_escapes.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// 0x80..0x9F; the undefined bytes map to the C1 control of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each byte's UTF-8 form, padded to three bytes, so that one copy of three writes any of them.
struct Utf8Form {
    char bytes[3];
    uint8_t length;
};

// Built at compile time from the same mapping as Cp1252ToCodePoint. Byte 0xE9 becomes C3 A9 with
// length 2; byte 0x80 maps to 0x20AC and becomes E2 82 AC with length 3. No mapped code point
// exceeds 0xFFFF, so three bytes are enough.
constexpr std::array<Utf8Form, 256> kUtf8Forms = [] {
    std::array<Utf8Form, 256> forms{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        const char32_t cp = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
        Utf8Form& form = forms[byte];
        if (cp < 0x80) {
            form = {{static_cast<char>(cp)}, 1};
        } else if (cp < 0x800) {
            form = {{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))}, 2};
        } else {
            form = {{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (cp & 0x3F))},
                    3};
        }
    }
    return forms;
}();

// How many bytes from pos are ASCII: runs of it, most of any text, go eight bytes at a time.
size_t AsciiLength(std::string_view text, size_t pos) {
    const size_t start = pos;
    uint64_t eight;
    // The mask picks the top bit of each of the eight bytes, so zero means that all are ASCII. The
    // memcpy permits a read at any alignment. When a block fails the test, or fewer than eight
    // bytes are left, the next loop finds the exact end byte by byte.
    while (text.size() - pos >= 8 && (std::memcpy(&eight, text.data() + pos, 8), (eight & 0x8080808080808080u) == 0))
        pos += 8;
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
    return pos - start;
}

}  // namespace

// Decodes the character at pos, which must be less than s.size(). pos moves past the character
// only on success; on failure it stays, and the caller decides how far to skip. E2 82 AC gives 2,
// then 0x82, then 0x20AC as each following byte adds six bits.
std::optional<char32_t> DecodeUtf8(std::string_view s, size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    int length;
    char32_t cp;
    // The smallest code point that needs this length. It rejects overlong forms such as C0 80,
    // which would otherwise decode to 0.
    char32_t minimum;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a character.
        return std::nullopt;
    }
    if (pos + length > s.size()) return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Checked after assembly, since well-formed bit patterns can still give an overlong form, a
    // surrogate or a value beyond Unicode's last code point.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    pos += length;
    return cp;
}

char32_t Cp1252ToCodePoint(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

std::optional<unsigned char> CodePointToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<unsigned char>(codePoint);
    // The position in the table gives the byte: 0x20AC is at index 0 and returns 0x80. U+0081 is
    // found at index 1 and returns 0x81, but U+0080 is not in the table and has no byte.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

bool IsCp1252Encodable(char32_t codePoint) { return CodePointToCp1252(codePoint).has_value(); }

std::string Cp1252ToUtf8(std::string_view bytes) {
    // Three bytes for each input byte is the most PutCp1252AsUtf8 can need; the string is then cut
    // to the end pointer it returns.
    std::string out(3 * bytes.size(), '\0');
    out.resize(static_cast<size_t>(PutCp1252AsUtf8(bytes, out.data()) - out.data()));
    return out;
}

// The caller provides room for 3 * bytes.size() bytes at out, even for plain ASCII, because bytes
// past the returned end may be overwritten. No terminator is added.
char* PutCp1252AsUtf8(std::string_view bytes, char* out) {
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    while (in != end) {
        // Runs of ASCII, most of any text, go eight bytes at a time.
        uint64_t eight;
        while (end - in >= 8 && (std::memcpy(&eight, in, 8), (eight & 0x8080808080808080u) == 0)) {
            std::memcpy(out, in, 8);
            in += 8;
            out += 8;
        }
        if (in == end) break;
        const Utf8Form& form = kUtf8Forms[static_cast<unsigned char>(*in++)];
        std::memcpy(out, form.bytes, 3);  // within the room: this byte's three
        // Advances by the real length only, so the next write covers the padding.
        out += form.length;
    }
    return out;
}

std::u32string Cp1252ToCodePoints(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    for (char c : bytes) out += Cp1252ToCodePoint(static_cast<unsigned char>(c));
    return out;
}

// All or nothing: the first character that fails ends the conversion. The error position is the
// byte offset where that character starts, and error is left untouched on success.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8, Cp1252Error* error) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const auto cp = DecodeUtf8(utf8, pos);
        if (!cp) {
            if (error) *error = {Cp1252Error::MalformedUtf8, start, 0};
            return std::nullopt;
        }
        const auto byte = CodePointToCp1252(*cp);
        if (!byte) {
            if (error) *error = {Cp1252Error::Unencodable, start, *cp};
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

std::optional<std::string> CodePointsToCp1252(std::u32string_view codePoints, Cp1252Error* error) {
    std::string out;
    out.reserve(codePoints.size());
    for (size_t i = 0; i < codePoints.size(); ++i) {
        const auto byte = CodePointToCp1252(codePoints[i]);
        if (!byte) {
            // Here the position is an index into the code points, not a byte offset.
            if (error) *error = {Cp1252Error::Unencodable, i, codePoints[i]};
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

// Replacement comes first because the escaping works on Windows-1252 bytes. Malformed input
// therefore shows as "?", while control characters show as \xHH and can make the result longer
// than the input.
std::string Utf8ToCp1252ForDisplay(std::string_view utf8) { return EscapeCp1252Controls(Utf8ToCp1252Replacing(utf8)); }

// Adds to *replaced without resetting it, so the caller sets the starting count and can total
// several texts.
std::string Utf8ToCp1252Replacing(std::string_view utf8, size_t* replaced) {
    std::string out(utf8.size(), '\0');  // no character takes more bytes than in UTF-8
    char* put = out.data();
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t ascii = AsciiLength(utf8, pos);
        std::memcpy(put, utf8.data() + pos, ascii);
        put += ascii;
        pos += ascii;
        if (pos == utf8.size()) break;
        const auto cp = DecodeUtf8(utf8, pos);
        // Each malformed byte gets its own "?": a text ending in a cut-off E2 82 gives two,
        // whereas a valid character without a Windows-1252 byte gives one however long it is.
        if (!cp) ++pos;
        const auto byte = cp ? CodePointToCp1252(*cp) : std::nullopt;
        *put++ = byte ? static_cast<char>(*byte) : '?';
        if (!byte && replaced) ++*replaced;
    }
    out.resize(static_cast<size_t>(put - out.data()));
    return out;
}

// Returns the byte offset of the first sequence DecodeUtf8 refuses; an empty text counts as well
// formed.
std::optional<size_t> FirstMalformedUtf8(std::string_view utf8) {
    for (size_t pos = 0; pos < utf8.size();) {
        pos += AsciiLength(utf8, pos);  // most text: no need to decode
        if (pos == utf8.size()) break;
        const size_t start = pos;
        if (!DecodeUtf8(utf8, pos)) return start;
    }
    return std::nullopt;
}

}  // namespace platform
