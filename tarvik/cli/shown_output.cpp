// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/shown_output.h"

#include "tarvik/cli/item_row.h"
#include "tarvik/exchange/list_json.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {
// Writes shown items to standard output as rows, gathered into pieces of about 64 KiB, or as JSON
// in the pieces WriteItemsJson hands over. After a write falls short nothing more is written, and
// the final flush catches what stdio had only buffered.
bool WriteOut(std::string_view text) { return std::fwrite(text.data(), 1, text.size(), stdout) == text.size(); }
}  // namespace

// In pieces, so that a long list needs little memory beyond its items.
bool WriteShownRows(const ShownItems& shown) {
    // A file of 120 items gives width 3, so item 7 is numbered "  7 ".
    const int width = static_cast<int>(std::to_string(shown.total).size());
    constexpr size_t kPieceSize = 64 * 1024;
    std::string rows;
    rows.reserve(kPieceSize);
    bool written = true;
    for (size_t i = 0; i < shown.items.size(); ++i) {
        const ItemView& item = shown.items[i];
        const size_t used = rows.size();
        // Room for the longest case, cut back below to what was used; the 32 more hold the number,
        // its blank and the line end.
        rows.resize(used + ItemRowRoom(item) + 32);
        char* out = rows.data() + used;
        if (!shown.numbers.empty()) out += std::snprintf(out, 32, "%*u ", width, shown.numbers[i]);
        out = PutItemRow(item, out);
        *out++ = '\n';
        rows.resize(static_cast<size_t>(out - rows.data()));
        if (rows.size() >= kPieceSize) {
            written = written && WriteOut(rows);
            rows.clear();
        }
    }
    return written && WriteOut(rows) && std::fflush(stdout) == 0;
}

bool WriteShownJson(const ShownItems& shown) {
    bool written = true;
    WriteItemsJson(shown.items, [&](std::string_view piece) { written = written && WriteOut(piece); });
    return written && std::fflush(stdout) == 0;
}
