// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/item_row.h"

#include "platform/core/cp1252.h"
#include "tarvik/model/tarvik_item.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {
// The longest date text (three parts of five digits and two slashes) and priority text end before
// the task's column, so the columns before it are one fixed block.
constexpr size_t kCompletedColumn = 1;
constexpr size_t kNoteColumn = 3;
constexpr size_t kDateColumn = 5;
constexpr size_t kPriorityColumn = 16;
constexpr size_t kTaskColumn = 27;
static_assert(kDateColumn + kMaxDateText <= kTaskColumn);

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The three priorities' texts as their column holds them, looked up once.
const std::array<std::string, 3>& PriorityColumnTexts() {
    static const std::array<std::string, 3> texts = [] {
        std::array<std::string, 3> columns;
        CTarvikItem item(DATE_UNSET);
        std::string text;
        for (int priority = PRIORITY_URGENT; priority <= PRIORITY_OPTIONAL; ++priority) {
            item.SetPriority(priority);
            item.GetPriorityText(text);
            columns[static_cast<size_t>(priority)] = text.substr(0, kTaskColumn - kPriorityColumn);
        }
        return columns;
    }();
    return texts;
}
}  // namespace

size_t ItemRowRoom(const ItemView& item) { return 3 * (kTaskColumn + item.task.size()); }

char* PutItemRow(const ItemView& item, char* out) {
    // The columns before the task in the texts' bytes first, as a priority's text may not be ASCII.
    char row[kTaskColumn];
    std::memset(row, ' ', kTaskColumn);
    if (item.completed) row[kCompletedColumn] = '*';
    if (!item.note.empty()) row[kNoteColumn] = '+';
    PutDate(item.date, row + kDateColumn);
    if (item.priority >= PRIORITY_URGENT && item.priority <= PRIORITY_OPTIONAL) {
        const std::string& priority = PriorityColumnTexts()[static_cast<size_t>(item.priority)];
        std::memcpy(row + kPriorityColumn, priority.data(), priority.size());
    }
    static const bool asciiColumns = std::all_of(PriorityColumnTexts().begin(), PriorityColumnTexts().end(), IsAscii);
    char* const start = out;
    out = asciiColumns ? std::copy(row, row + kTaskColumn, out) : platform::PutCp1252AsUtf8({row, kTaskColumn}, out);
    out = platform::PutCp1252AsUtf8(item.task, out);
    while (out > start && out[-1] == ' ') --out;
    return out;
}
