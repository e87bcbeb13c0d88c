// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Reader and writer of the archive byte format over memory buffers or a stream of bytes:
// little-endian words, counted texts, and objects tagged with a class description the first time
// and a class reference after.
// Failures throw ArchiveException with the cause that the error report names.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A serializable class as it appears in a file.
struct ArchiveClass {
    std::string_view name;  // ASCII, fewer than 64 characters
    uint16_t schema;
};

// Where a loading archive's bytes come from: fills up to size bytes at into and says how many it
// gave, 0 at the end.
using ArchiveSource = std::function<size_t(uint8_t* into, size_t size)>;

class Archive {
public:
    enum class Mode { Store, Load };

    // An archive that collects written bytes.
    Archive();
    // An archive that reads the given bytes, which must outlive it.
    explicit Archive(std::span<const uint8_t> bytes);
    // An archive that reads what source gives, of about expectedSize bytes, through a window of
    // its own, so that a large file needs no memory of its size. The window holds several of the
    // longest records; a view read from it stays valid until the window has moved on twice, that
    // is for at least the rest of the record it belongs to.
    Archive(ArchiveSource source, size_t expectedSize);

    bool IsStoring() const { return m_mode == Mode::Store; }
    bool IsLoading() const { return m_mode == Mode::Load; }

    void WriteWord(uint16_t value);
    void WriteDWord(uint32_t value);
    // Length below 255: one byte; otherwise 0xFF and a 16-bit length; then the bytes.
    // A text longer than 65535 bytes does not fit the format (generic).
    void WriteString(std::string_view text);
    // Opens an object record: the class description the first time a class is written, a
    // reference to it afterwards. Refuses the object that would take number 0x7FFE (badIndex).
    void WriteObjectTag(const ArchiveClass& cls);
    const std::vector<uint8_t>& Bytes() const { return m_out; }

    uint16_t ReadWord();
    uint32_t ReadDWord();
    std::string ReadString();
    // The same text as a view into the bytes read, without a copy.
    std::string_view ReadStringView();
    // Reads an object record's tag and accepts only an object of the given class (see archive.cpp).
    void ReadObjectTag(const ArchiveClass& expected);
    // Bytes not read yet (for a source, those it is expected to give); callers size their
    // containers by it, never by a count read from the file.
    size_t Remaining() const { return m_in.size() - m_pos + m_expectedFromSource; }

private:
    void RequireStoring() const;
    void RequireLoading() const;
    std::span<const uint8_t> Take(size_t n);  // endOfFile when fewer remain
    void MoveWindow(size_t n);                  // at least n bytes read, unless the source ends
    void PutBytes(const void* data, size_t n);
    uint16_t NextNumber();  // numbers classes and objects in one sequence from 1

    struct NumberedClass {
        std::string name;
        uint16_t number;
    };

    Mode m_mode;
    std::vector<uint8_t> m_out;
    std::span<const uint8_t> m_in;
    size_t m_pos = 0;
    // Reading from a source: two windows taking turns, so that views into the one left stay
    // valid until the next move.
    ArchiveSource m_source;
    size_t m_expectedFromSource = 0;
    bool m_sourceEnded = false;
    std::unique_ptr<uint8_t[]> m_windows[2];
    size_t m_windowSizes[2] = {0, 0};
    int m_window = 0;
    uint32_t m_nextNumber = 1;  // 0 stands for a null object
    std::vector<NumberedClass> m_classes;
};

}  // namespace platform
