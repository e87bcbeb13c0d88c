// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The yardstick of reading a list file: the least work that gives the output of
// "tvk show --sort date FILE" (or, with --json, of "tvk export --format json FILE") byte for byte.
// The file is mapped, read in one pass with no heap block per item, the rows written into one
// buffer. It checks nothing: it shows what the hardware allows, not what a reader should do.
//   list_rows_limit [--json] FILE
#include "list_file_bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

char* PutJsonText(char* out, std::string_view text) {
    *out++ = '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            *out++ = '\\';
            *out++ = static_cast<char>(c);
        } else if (c < 0x20) {
            static constexpr char kShort[] = "btnvfr";
            *out++ = '\\';
            if (c >= 8 && c <= 13 && c != 11) {
                *out++ = kShort[c - 8];
            } else {
                out += std::sprintf(out, "u%04x", c);
            }
        } else {
            out = PutUtf8(out, c);
        }
    }
    *out++ = '"';
    return out;
}

char* PutJsonPart(char* out, const char* name, uint32_t bits, uint32_t unset) {
    out += std::sprintf(out, "\"%s\":", name);
    if (bits == unset) return out + std::sprintf(out, "null");
    return out + std::sprintf(out, "%u", bits);
}

char* PutJsonItem(char* out, const Item& item) {
    out += std::sprintf(out, "{\"task\":");
    out = PutJsonText(out, item.task);
    out += std::sprintf(out, ",\"note\":");
    out = PutJsonText(out, item.note);
    out += std::sprintf(out, ",\"date\":{");
    out = PutJsonPart(out, "month", item.date >> 8 & 0xFF, 0xFF);
    *out++ = ',';
    out = PutJsonPart(out, "day", item.date & 0xFF, 0xFF);
    *out++ = ',';
    out = PutJsonPart(out, "year", item.date >> 16, 0xFFFF);
    return out + std::sprintf(out, ",\"raw\":%u},\"completed\":%d,\"priority\":%d}", item.date, item.completed,
                              item.priority);
}

}  // namespace

int main(int argc, char** argv) {
    const bool json = argc == 3 && std::string_view(argv[1]) == "--json";
    if (argc != 2 && !json) {
        std::fprintf(stderr, "usage: %s [--json] FILE\n", argv[0]);
        return 2;
    }
    const std::string_view file = MapFile(argv[argc - 1]);
    if (file.data() == nullptr) return 2;
    std::vector<Item> items = ReadItems(reinterpret_cast<const unsigned char*>(file.data()));
    // Every byte of a text may take three in UTF-8, and a JSON escape six. The buffer is left
    // unset, so that only the pages written are ever touched.
    size_t most = 64;
    for (const Item& item : items) most += json ? 6 * (item.task.size() + item.note.size()) + 160 : 28 + 3 * item.task.size();
    char* const buffer = static_cast<char*>(std::malloc(most));
    char* out = buffer;
    if (json) {
        out += std::sprintf(out, "{\"items\": [");
        for (size_t i = 0; i < items.size(); ++i) {
            out += std::sprintf(out, i == 0 ? "\n" : ",\n");
            out = PutJsonItem(out, items[i]);
        }
        out += std::sprintf(out, "\n]}\n");
    } else {
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.date < b.date; });
        for (const Item& item : items) out = PutRow(out, item);
    }
    const size_t size = static_cast<size_t>(out - buffer);
    return fwrite(buffer, 1, size, stdout) == size ? 0 : 1;
}
