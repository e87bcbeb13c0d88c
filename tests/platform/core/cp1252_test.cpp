// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// One string with each byte value once, the zero byte included. The counter is an int because an
// unsigned char would wrap to 0 and never reach 256.
std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}
}  // namespace

TEST(Cp1252, EveryByteSurvivesUtf8AndCodePointRoundTrips) {
    const std::string bytes = AllBytes();
    // Holds for the bytes without a printable character too, so no stored text can change by
    // passing through UTF-8.
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(bytes)), bytes);
    EXPECT_EQ(CodePointsToCp1252(Cp1252ToCodePoints(bytes)), bytes);
    for (int b = 0; b < 256; ++b) EXPECT_TRUE(IsCp1252Encodable(Cp1252ToCodePoint(static_cast<unsigned char>(b))));
}

TEST(Cp1252, KnownMappingsIncludingTheUndefinedBytes) {
    struct Case { unsigned char byte; char32_t cp; };
    // 81, 8D, 8F, 90 and 9D have no character in the code page and map to the control code of the
    // same number. 80, 96 and 9F lead outside Latin-1, while A0 to FF keep their value.
    const Case cases[] = {{0x41, U'A'}, {0x80, 0x20AC}, {0x81, 0x81}, {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90},
                          {0x9D, 0x9D}, {0x9F, 0x0178}, {0x96, 0x2013}, {0xA0, 0xA0}, {0xE9, 0xE9}, {0xFF, 0xFF}};
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.cp) << int(c.byte);
        EXPECT_EQ(CodePointToCp1252(c.cp), c.byte) << int(c.byte);
    }
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
    // The literals are split before the 5 because a hex escape takes in every hex digit that
    // follows it.
    EXPECT_EQ(Cp1252ToUtf8("caf\xE9 au lait \x80" "5"), "caf\xC3\xA9 au lait \xE2\x82\xAC" "5");
    // ASCII goes eight bytes at a time: a letter at any place in and after such a run.
    for (size_t at = 0; at < 20; ++at) {
        // Twenty letters are two full runs of eight and a tail of four, so the odd letter falls at
        // each place of both.
        std::string text(20, 'a'), utf8(20, 'a');
        text[at] = '\xE9';
        utf8.replace(at, 1, "\xC3\xA9");
        EXPECT_EQ(Cp1252ToUtf8(text), utf8) << at;
    }
}

TEST(Cp1252, CodePointsWithoutAByteAreRefused) {
    // C1 controls that cp1252 replaced by printable characters, and anything beyond Latin-1.
    for (char32_t cp : {char32_t(0x80), char32_t(0x9F), char32_t(0x0100), char32_t(0x20AD), char32_t(0x1F600),
                        char32_t(0xFFFD)})
        EXPECT_FALSE(IsCp1252Encodable(cp)) << std::hex << uint32_t(cp);
}

TEST(Cp1252, UnencodableTextReportsKindPositionAndCharacter) {
    Cp1252Error error;
    EXPECT_EQ(Utf8ToCp1252("ab\xC3\xA9\xE2\x82\xAC", &error), "ab\xE9\x80");
    EXPECT_FALSE(Utf8ToCp1252("ab\xC3\xA9 \xE2\x80\x94 \xE4\xB8\xAD", &error));  // the CJK character fails
    EXPECT_EQ(error.kind, Cp1252Error::Unencodable);
    // The offset counts bytes of the UTF-8 input: two letters, two bytes, a space, three bytes and
    // a space make 9, though the character is only the seventh.
    EXPECT_EQ(error.offset, 9u);
    EXPECT_EQ(error.codePoint, char32_t(0x4E2D));

    EXPECT_FALSE(CodePointsToCp1252(U"x\u0142y", &error));
    // For code points the offset counts code points, so the character after the x is at 1.
    EXPECT_EQ(error.offset, 1u);
    EXPECT_EQ(error.codePoint, char32_t(0x142));
}

TEST(Cp1252, MalformedUtf8IsRefusedAtItsOffset) {
    struct Case { const char* utf8; size_t offset; };
    // The offset is where the bad sequence begins, not the byte that breaks it: in the third case
    // the bracket at 1 is at fault, but 0 is reported.
    const Case cases[] = {
        {"a\x80", 1},              // stray continuation byte
        {"ab\xC3", 2},             // truncated sequence
        {"\xC3(", 0},              // bad continuation
        {"a\xC0\xAF", 1},          // overlong slash
        {"\xED\xA0\x80", 0},       // surrogate
        {"\xF4\x90\x80\x80", 0},   // beyond U+10FFFF
        {"\xFF", 0},
    };
    for (const auto& c : cases) {
        Cp1252Error error;
        EXPECT_FALSE(Utf8ToCp1252(c.utf8, &error)) << c.utf8;
        EXPECT_EQ(error.kind, Cp1252Error::MalformedUtf8) << c.utf8;
        EXPECT_EQ(error.offset, c.offset) << c.utf8;
    }
}

TEST(Cp1252, ReplacingAndTheUtf8CheckSeeACharacterAtAnyPlaceOfAnAsciiRun) {
    // One character with a byte, one well-formed character without a byte, and one byte that is
    // not UTF-8. The last two both become a question mark and count as one replacement.
    const struct {
        const char *utf8, *cp1252;
        size_t replaced;
        bool malformed;
    } characters[] = {{"\xC3\xA9", "\xE9", 0, false}, {"\xC5\x82", "?", 1, false}, {"\x80", "?", 1, true}};
    for (const auto& c : characters)
        for (size_t at = 0; at < 20; ++at) {
            std::string utf8(20, 'a'), cp1252(20, 'a');
            utf8.replace(at, 1, c.utf8);
            cp1252.replace(at, 1, c.cp1252);
            size_t replaced = 0;
            EXPECT_EQ(Utf8ToCp1252Replacing(utf8, &replaced), cp1252) << at;
            EXPECT_EQ(replaced, c.replaced) << at;
            // Being malformed is separate from being replaced: the second character is replaced,
            // yet the check finds nothing wrong with its UTF-8.
            EXPECT_EQ(FirstMalformedUtf8(utf8), c.malformed ? std::optional<size_t>(at) : std::nullopt) << at;
        }
}

TEST(Cp1252, FileNamesForDisplayKeepWhatTheCodePageHoldsAndMarkTheRest) {
    struct Case { const char* utf8; const char* want; };
    // A character without a byte gives one question mark however long its sequence is, while bad
    // bytes give one each. Controls that have a byte are written as a backslash, x and two hex
    // digits, so C2 81 shows as \x81 but C2 9B as a question mark.
    const Case cases[] = {
        {"/home/ana/lists/todo.tvk", "/home/ana/lists/todo.tvk"},
        {"/home/jos\xC3\xA9/caf\xC3\xA9.tvk", "/home/jos\xE9/caf\xE9.tvk"},   // é has a byte
        {"/tmp/\xE6\x97\xA5\xE6\x9C\xAC.tvk", "/tmp/??.tvk"},                   // CJK has none
        {"/tmp/bad\xFF\xFEname.tvk", "/tmp/bad??name.tvk"},                      // not UTF-8
        {"/tmp/\x1B]0;x\x07\n\x7F.tvk", "/tmp/\\x1b]0;x\\x07\\x0a\\x7f.tvk"},          // controls escaped
        {"/tmp/\xC2\x9B" "2J\xC2\x81.tvk", "/tmp/?2J\\x81.tvk"},                    // C1: CSI has no byte
    };
    for (const auto& c : cases) EXPECT_EQ(platform::Utf8ToCp1252ForDisplay(c.utf8), c.want) << c.utf8;
}
