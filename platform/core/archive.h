// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Reader and writer of the archive byte format over memory buffers: little-endian words, counted
// texts, and objects tagged with a class description the first time and a class reference after.
// Failures throw ArchiveException with the cause that the error report names.
#include <cstdint>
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

class Archive {
public:
    enum class Mode { Store, Load };

    // An archive that collects written bytes.
    Archive();
    // An archive that reads the given bytes, which must outlive it.
    explicit Archive(std::span<const uint8_t> bytes);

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
    // Bytes not read yet; callers size their containers by it, never by a count read from the file.
    size_t Remaining() const { return m_in.size() - m_pos; }

private:
    void RequireStoring() const;
    void RequireLoading() const;
    std::span<const uint8_t> Take(size_t n);  // endOfFile when fewer remain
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
    uint32_t m_nextNumber = 1;  // 0 stands for a null object
    std::vector<NumberedClass> m_classes;
};

}  // namespace platform
