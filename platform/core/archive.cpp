// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/archive.h"

#include <cstring>

#include "platform/core/exceptions.h"

#include <algorithm>

namespace platform {
namespace {
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint32_t kMaxMapCount = 0x7FFE;
constexpr size_t kMaxClassNameLength = 63;
constexpr size_t kMaxStringLength = 0xFFFF;
// Four records of two of the longest texts each: a view's record is always read whole before
// the window that holds it is reused.
constexpr size_t kSourceWindow = 512 * 1024;
}  // namespace

Archive::Archive() : m_mode(Mode::Store) {}
Archive::Archive(std::span<const uint8_t> bytes) : m_mode(Mode::Load), m_in(bytes) {}
Archive::Archive(ArchiveSource source, size_t expectedSize)
    : m_mode(Mode::Load), m_source(std::move(source)), m_expectedFromSource(expectedSize) {}

void Archive::RequireStoring() const {
    if (!IsStoring()) throw ArchiveException(ArchiveException::readOnly);
}

void Archive::RequireLoading() const {
    if (!IsLoading()) throw ArchiveException(ArchiveException::writeOnly);
}

uint16_t Archive::NextNumber() {
    // The highest number given out is 0x7FFD, so a class reference is at most 0xFFFD and cannot be
    // mistaken for kNewClassTag.
    if (m_nextNumber >= kMaxMapCount) throw ArchiveException(ArchiveException::badIndex);
    return static_cast<uint16_t>(m_nextNumber++);
}

void Archive::PutBytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    m_out.insert(m_out.end(), p, p + n);
}

void Archive::WriteWord(uint16_t value) {
    RequireStoring();
    // Low byte first whatever the machine's own order: 0x1234 is written as 34 12.
    const uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    PutBytes(b, 2);
}

void Archive::WriteDWord(uint32_t value) {
    WriteWord(static_cast<uint16_t>(value));
    WriteWord(static_cast<uint16_t>(value >> 16));
}

void Archive::WriteString(std::string_view text) {
    RequireStoring();
    if (text.size() > kMaxStringLength) throw ArchiveException(ArchiveException::generic);
    // 255 itself needs the long form, since 0xFF is its marker: 254 is written as FE, 255 as FF FF
    // 00 and 300 as FF 2C 01.
    if (text.size() < 0xFF) {
        m_out.push_back(static_cast<uint8_t>(text.size()));
    } else {
        m_out.push_back(0xFF);
        WriteWord(static_cast<uint16_t>(text.size()));
    }
    PutBytes(text.data(), text.size());
}

// The first object of a class writes the full description and takes two numbers, say 1 for the
// class and 2 for the object. The next object of that class writes only 0x8001 and takes number 3.
void Archive::WriteObjectTag(const ArchiveClass& cls) {
    RequireStoring();
    auto known = std::find_if(m_classes.begin(), m_classes.end(),
                              [&](const NumberedClass& c) { return c.name == cls.name; });
    if (known != m_classes.end()) {
        NextNumber();  // checked before anything of the record is written
        WriteWord(kClassTag | known->number);
        return;
    }
    // Both numbers are drawn before the class is recorded or written, so a refusal leaves no
    // partial description behind.
    uint16_t classNumber = NextNumber();
    NextNumber();
    m_classes.push_back({std::string(cls.name), classNumber});
    WriteWord(kNewClassTag);
    WriteWord(cls.schema);
    WriteWord(static_cast<uint16_t>(cls.name.size()));
    PutBytes(cls.name.data(), cls.name.size());
}

// What is left of the window moves to the front of the other one, which the source fills up.
void Archive::MoveWindow(size_t n) {
    const size_t left = m_in.size() - m_pos;
    const int next = 1 - m_window;
    const size_t size = std::max(kSourceWindow, left + n);
    if (m_windowSizes[next] < size) {
        m_windows[next] = std::make_unique_for_overwrite<uint8_t[]>(size);
        m_windowSizes[next] = size;
    }
    uint8_t* window = m_windows[next].get();
    if (left) std::memcpy(window, m_in.data() + m_pos, left);
    size_t filled = left;
    while (filled < size && !m_sourceEnded) {
        const size_t given = m_source(window + filled, size - filled);
        filled += given;
        m_expectedFromSource -= std::min(given, m_expectedFromSource);
        m_sourceEnded = given == 0;
    }
    if (m_sourceEnded) m_expectedFromSource = 0;
    m_window = next;
    m_in = std::span<const uint8_t>(window, filled);
    m_pos = 0;
}

std::span<const uint8_t> Archive::Take(size_t n) {
    RequireLoading();
    if (m_in.size() - m_pos < n && m_source && !m_sourceEnded) MoveWindow(n);
    if (m_in.size() - m_pos < n) throw ArchiveException(ArchiveException::endOfFile);
    auto bytes = m_in.subspan(m_pos, n);
    m_pos += n;
    return bytes;
}

uint16_t Archive::ReadWord() {
    auto b = Take(2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t Archive::ReadDWord() {
    // A statement of its own, because C++ does not fix the order in which the operands of | are
    // evaluated, and the low word comes first.
    uint32_t low = ReadWord();
    return low | (static_cast<uint32_t>(ReadWord()) << 16);
}

std::string Archive::ReadString() { return std::string(ReadStringView()); }

std::string_view Archive::ReadStringView() {
    size_t length = Take(1)[0];
    if (length == 0xFF) length = ReadWord();
    auto bytes = Take(length);  // checked against what remains before the text is allocated
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// 0xFFFF: a class description (schema, name length, name). 0x8000 | n: a class described earlier
// as number n. The writer never produces 0 (a null object) or 1..0x7FFF (an object read before);
// the reader refuses both so that no null or duplicated object can arise.
void Archive::ReadObjectTag(const ArchiveClass& expected) {
    uint16_t tag = ReadWord();
    if (tag == kNewClassTag) {
        uint16_t schema = ReadWord();
        size_t nameLength = ReadWord();
        // A name cut off by the end of the data is reported as badClass here, before Take could
        // throw endOfFile.
        if (nameLength > kMaxClassNameLength || Remaining() < nameLength)
            throw ArchiveException(ArchiveException::badClass);
        auto name = Take(nameLength);
        if (!std::equal(name.begin(), name.end(), expected.name.begin(), expected.name.end()))
            throw ArchiveException(ArchiveException::badClass);
        if (schema != expected.schema) throw ArchiveException(ArchiveException::badSchema);
        m_classes.push_back({std::string(expected.name), NextNumber()});
    } else if (tag & kClassTag) {
        // 0x8001 refers to number 1. Only classes are kept in m_classes, so a number that went to
        // an object is not found and gives badIndex.
        uint16_t number = tag & ~kClassTag;
        auto known = std::find_if(m_classes.begin(), m_classes.end(),
                                  [&](const NumberedClass& c) { return c.number == number; });
        if (known == m_classes.end()) throw ArchiveException(ArchiveException::badIndex);
        if (known->name != expected.name) throw ArchiveException(ArchiveException::badClass);
    } else {
        throw ArchiveException(ArchiveException::badIndex);
    }
    // The object itself takes a number after either kind of tag, matching WriteObjectTag.
    NextNumber();
}

}  // namespace platform
