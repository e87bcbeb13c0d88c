// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/archive.h"

#include "platform/core/exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

using platform::Archive;
using platform::ArchiveClass;
using platform::ArchiveException;
using Bytes = std::vector<uint8_t>;

namespace {
// The six-letter name and schema 3 make the class description 12 bytes long: FF FF, 03 00, 06 00
// and the letters. The tests below spell these bytes out by hand, so a change here must be made
// there too.
const ArchiveClass kThing{"CThing", 3};

// Turns a thrown ArchiveException into its cause, so that one EXPECT_EQ can check both that a call
// was refused and why. -1 stands for "nothing was thrown"; other exception types pass through.
int CauseOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ArchiveException& e) {
        return e.m_cause;
    }
    return -1;
}
}  // namespace

TEST(Archive, WritesLittleEndianWordsAndCountedTexts) {
    Archive ar;
    ar.WriteWord(0x1234);
    ar.WriteDWord(0x07CA0507);
    ar.WriteString("");
    ar.WriteString("Call");
    // Low byte first: 34 12 for the word, 07 05 CA 07 for the double word. The empty text is its
    // count byte 00 alone, "Call" is 04 and four letters.
    EXPECT_EQ(ar.Bytes(), (Bytes{0x34, 0x12, 0x07, 0x05, 0xCA, 0x07, 0x00, 0x04, 'C', 'a', 'l', 'l'}));
}

TEST(Archive, TextLengthTakesOneByteBelow255AndThreeFrom255) {
    struct Case { size_t length; Bytes header; };
    // A first byte of FF announces a two-byte length, so 255 itself can no longer use the short
    // form. 300 is 0x012C and becomes FF 2C 01.
    const Case cases[] = {{254, {0xFE}}, {255, {0xFF, 0xFF, 0x00}}, {300, {0xFF, 0x2C, 0x01}},
                          {65535, {0xFF, 0xFF, 0xFF}}};
    for (const auto& c : cases) {
        const std::string text(c.length, 'q');
        Archive out;
        out.WriteString(text);
        // Must be an ASSERT: std::equal below reads c.header.size() bytes of the output without
        // checking that they exist.
        ASSERT_EQ(out.Bytes().size(), c.header.size() + c.length);
        EXPECT_TRUE(std::equal(c.header.begin(), c.header.end(), out.Bytes().begin())) << c.length;
        Archive in(out.Bytes());
        EXPECT_EQ(in.ReadString(), text);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, RefusesTextThatDoesNotFitTheFormat) {
    Archive ar;
    // One byte more than the 65535 that the two-byte length can express.
    EXPECT_EQ(CauseOf([&] { ar.WriteString(std::string(65536, 'x')); }), ArchiveException::generic);
}

TEST(Archive, DescribesClassOnceThenRefersToItByNumberOne) {
    Archive out;
    out.WriteObjectTag(kThing);
    out.WriteObjectTag(kThing);
    out.WriteObjectTag(kThing);
    // The first tag is FF FF, the schema, the name's length and the name. The later ones are the
    // word 0x8001: the top bit marks a class reference and the rest is the class's number, 1.
    EXPECT_EQ(out.Bytes(), (Bytes{0xFF, 0xFF, 0x03, 0x00, 0x06, 0x00, 'C', 'T', 'h', 'i', 'n', 'g',
                                  0x01, 0x80, 0x01, 0x80}));
    Archive in(out.Bytes());
    for (int i = 0; i < 3; ++i) in.ReadObjectTag(kThing);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Archive, WriterStopsBeforeObjectNumber0x7FFE) {
    // The class is number 1, objects 2 on: 32764 objects fit.
    Archive out;
    // The objects take the numbers 2 to 32765 (0x7FFD), so the next one would be 0x7FFE and is
    // refused.
    for (int i = 0; i < 32764; ++i) out.WriteObjectTag(kThing);
    const size_t size = out.Bytes().size();
    EXPECT_EQ(CauseOf([&] { out.WriteObjectTag(kThing); }), ArchiveException::badIndex);
    EXPECT_EQ(out.Bytes().size(), size);  // nothing of the refused record was written

    Archive in(out.Bytes());
    // A throw would fail the test here, so this shows that the reader's limit is no tighter than
    // the writer's.
    for (int i = 0; i < 32764; ++i) in.ReadObjectTag(kThing);
}

TEST(Archive, ReaderRefusesTagsTheWriterNeverProduces) {
    // A valid first record, which gives number 1 to the class and 2 to the object. The tag under
    // test therefore always comes second.
    const Bytes description = {0xFF, 0xFF, 0x03, 0x00, 0x06, 0x00, 'C', 'T', 'h', 'i', 'n', 'g'};
    struct Case { const char* what; Bytes after; int cause; };
    // The words are low byte first: 02 00 is object 2, while 02 80 has the class bit set on number
    // 2, which belongs to an object and to no class.
    const Case cases[] = {
        {"null object", {0x00, 0x00}, ArchiveException::badIndex},
        {"back-reference to the first object", {0x02, 0x00}, ArchiveException::badIndex},
        {"reference to the class itself as object", {0x01, 0x00}, ArchiveException::badIndex},
        {"class number never given", {0x02, 0x80}, ArchiveException::badIndex},
        {"class number 0", {0x00, 0x80}, ArchiveException::badIndex},
        {"tag cut in half", {0x01}, ArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        Bytes file = description;
        file.insert(file.end(), c.after.begin(), c.after.end());
        Archive in(file);
        in.ReadObjectTag(kThing);
        EXPECT_EQ(CauseOf([&] { in.ReadObjectTag(kThing); }), c.cause) << c.what;
    }
}

TEST(Archive, ReaderChecksTheClassDescription) {
    struct Case { const char* what; Bytes file; int cause; };
    // Where the bytes run out decides the cause: inside the name it is badClass, as for a wrong
    // name, but before the name's length it is endOfFile. The schema is told apart from the name
    // by badSchema.
    const Case cases[] = {
        {"reference before any description", {0x01, 0x80}, ArchiveException::badIndex},
        {"other name", {0xFF, 0xFF, 0x03, 0x00, 0x06, 0x00, 'C', 'T', 'h', 'i', 'n', 'x'},
         ArchiveException::badClass},
        {"shorter name", {0xFF, 0xFF, 0x03, 0x00, 0x05, 0x00, 'C', 'T', 'h', 'i', 'n'}, ArchiveException::badClass},
        {"name cut short", {0xFF, 0xFF, 0x03, 0x00, 0x06, 0x00, 'C', 'T'}, ArchiveException::badClass},
        {"name length 64", {0xFF, 0xFF, 0x03, 0x00, 0x40, 0x00}, ArchiveException::badClass},
        {"other schema", {0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00, 'C', 'T', 'h', 'i', 'n', 'g'},
         ArchiveException::badSchema},
        {"no name length", {0xFF, 0xFF, 0x03, 0x00}, ArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        Archive in(c.file);
        EXPECT_EQ(CauseOf([&] { in.ReadObjectTag(kThing); }), c.cause) << c.what;
    }
}

TEST(Archive, TextRunningPastTheEndIsEndOfFile) {
    // In turn: no length at all, five letters promised and two there, a two-byte length cut in
    // half, and 65535 letters promised with one there.
    const Bytes cases[] = {{}, {0x05, 'a', 'b'}, {0xFF, 0x10}, {0xFF, 0xFF, 0xFF, 'a'}};
    for (const auto& file : cases) {
        Archive in(file);
        EXPECT_EQ(CauseOf([&] { in.ReadString(); }), ArchiveException::endOfFile) << file.size();
    }
    Archive shortWord(Bytes{0x01});
    EXPECT_EQ(CauseOf([&] { shortWord.ReadDWord(); }), ArchiveException::endOfFile);
}

TEST(Archive, WrongDirectionIsRefused) {
    Archive out;
    // The cause names what the archive is, not what was tried: one made without bytes is
    // writeOnly, one made from bytes is readOnly.
    EXPECT_EQ(CauseOf([&] { out.ReadWord(); }), ArchiveException::writeOnly);
    Archive in(Bytes{0, 0});
    EXPECT_EQ(CauseOf([&] { in.WriteWord(1); }), ArchiveException::readOnly);
}

// Read through a source in pieces of any size, a stream several windows long reads as the same
// bytes in memory do, and a record's views are intact once the whole record has been read.
TEST(Archive, ASourceReadsAsTheBytesInMemoryAcrossItsWindows) {
    std::vector<std::string> texts;
    size_t length = 0;
    // The step runs after the body, so texts.back() exists by the time its size is added.
    for (size_t total = 0; total < 3 * 1024 * 1024; total += texts.back().size()) {
        length = (length * 7919 + 40503) % 65536;  // from empty to the longest, in no order
        texts.push_back(std::string(length, static_cast<char>('a' + texts.size() % 26)));
    }
    texts.push_back("");
    Archive out;
    // Two texts and a number make one record. With an odd count the last text has no partner and
    // is left out, here and in the reading loop alike.
    for (size_t i = 0; i + 1 < texts.size(); i += 2) {
        out.WriteString(texts[i]);
        out.WriteString(texts[i + 1]);
        out.WriteDWord(static_cast<uint32_t>(i));
    }
    const Bytes& bytes = out.Bytes();
    // Seven bytes at a time splits lengths, numbers and texts across calls; the full size lets the
    // source give whatever it is asked for.
    for (const size_t piece : {size_t{7}, size_t{65536}, bytes.size()}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        size_t at = 0;
        Archive in([&](uint8_t* into, size_t size) {
            // A source may return less than it was asked for. At the end of the bytes this gives
            // 0.
            const size_t n = std::min({size, piece, bytes.size() - at});
            std::memcpy(into, bytes.data() + at, n);
            at += n;
            return n;
        }, bytes.size());
        EXPECT_EQ(in.Remaining(), bytes.size());
        for (size_t i = 0; i + 1 < texts.size(); i += 2) {
            const std::string_view first = in.ReadStringView();
            const std::string_view second = in.ReadStringView();
            // The number is read before the texts are compared. Comparing each view at once would
            // not notice a later read of the same record overwriting its bytes.
            ASSERT_EQ(in.ReadDWord(), i);
            ASSERT_EQ(first, texts[i]);
            ASSERT_EQ(second, texts[i + 1]);
        }
        EXPECT_EQ(in.Remaining(), 0u);
        EXPECT_EQ(CauseOf([&] { in.ReadWord(); }), ArchiveException::endOfFile);
    }
}
