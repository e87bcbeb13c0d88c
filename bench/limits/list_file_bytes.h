// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The yardsticks' list-file reader: the file mapped, its items as views into its bytes, nothing
// checked. Only for measuring what reading a list could cost at the least.
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The whole file, mapped for the life of the process; a null view when it cannot be.
inline std::string_view MapFile(const char* path) {
    const int fd = open(path, O_RDONLY);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) return {};
    void* bytes = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (bytes == MAP_FAILED) return {};
    return {static_cast<const char*>(bytes), static_cast<size_t>(st.st_size)};
}

struct Item {
    std::string_view task, note;
    uint32_t date;
    int16_t completed, priority;
};

inline uint16_t Word(const unsigned char*& p) {
    const uint16_t value = static_cast<uint16_t>(p[0] | p[1] << 8);
    p += 2;
    return value;
}

inline std::string_view Text(const unsigned char*& p) {
    size_t length = *p++;
    if (length == 0xFF) length = Word(p);
    const std::string_view text(reinterpret_cast<const char*>(p), length);
    p += length;
    return text;
}

inline std::vector<Item> ReadItems(const unsigned char* p) {
    const uint16_t count = Word(p);
    std::vector<Item> items(count);
    for (Item& item : items) {
        const uint16_t tag = Word(p);
        if (tag == 0xFFFF) p += 4 + 11;  // schema, name length, "CTarvikItem"
        item.task = Text(p);
        item.note = Text(p);
        std::memcpy(&item.date, p, 4);
        p += 4;
        item.completed = static_cast<int16_t>(Word(p));
        item.priority = static_cast<int16_t>(Word(p));
    }
    return items;
}

// Windows-1252 bytes 0x80-0x9F as code points; the five it leaves undefined stand for themselves.
constexpr char16_t kHigh[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

inline char* PutUtf8(char* out, unsigned char byte) {
    if (byte < 0x80) {
        *out++ = static_cast<char>(byte);
        return out;
    }
    const unsigned cp = byte < 0xA0 ? kHigh[byte - 0x80] : byte;
    if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | cp >> 6);
    } else {
        *out++ = static_cast<char>(0xE0 | cp >> 12);
        *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    }
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    return out;
}

inline char* PutNumber(char* out, uint16_t value, int width, char pad) {
    char digits[5];
    int count = 0;
    do digits[count++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    for (int i = count; i < width; ++i) *out++ = pad;
    while (count) *out++ = digits[--count];
    return out;
}

constexpr std::string_view kPriorities[3] = {"Urgent", "Important", "Optional"};

// One row as the list window lays it out, trailing blanks cut, with its line break.
inline char* PutRow(char* out, const Item& item) {
    char* const start = out;
    std::memset(out, ' ', 27);
    if (item.completed) out[1] = '*';
    if (!item.note.empty()) out[3] = '+';
    const int month = static_cast<int8_t>(item.date >> 8), day = static_cast<int8_t>(item.date);
    const int16_t year = static_cast<int16_t>(item.date >> 16);
    char* d = out + 5;
    if (month == -1) d += 2; else d = PutNumber(d, static_cast<uint16_t>(month), 2, ' ');
    *d++ = '/';
    if (day == -1) d += 2; else d = PutNumber(d, static_cast<uint16_t>(day), 2, '0');
    *d++ = '/';
    if (year != -1) d = PutNumber(d, static_cast<uint16_t>(year), 4, '0');
    if (item.priority >= 0 && item.priority <= 2) {
        const std::string_view priority = kPriorities[item.priority];
        std::memcpy(out + 16, priority.data(), priority.size());
    }
    out += 27;
    for (unsigned char c : item.task) out = PutUtf8(out, c);
    while (out > start && out[-1] == ' ') --out;
    *out++ = '\n';
    return out;
}
