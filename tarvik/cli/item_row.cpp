// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/item_row.h"

#include <algorithm>

namespace {
// The longest date text (three parts of five digits and two slashes) and priority text end before
// the task's column, so the columns before it are one fixed block.
constexpr size_t kCompletedColumn = 1;
constexpr size_t kNoteColumn = 3;
constexpr size_t kDateColumn = 5;
constexpr size_t kPriorityColumn = 16;
constexpr size_t kTaskColumn = 27;
}  // namespace

void AppendItemRow(const CTarvikItem& item, std::string& out) {
    const size_t start = out.size();
    out.append(kTaskColumn, ' ');
    char* row = out.data() + start;
    if (item.m_bCompleted) row[kCompletedColumn] = '*';
    if (!item.m_strNote.empty()) row[kNoteColumn] = '+';
    std::string text;
    FormatDate(item.m_date, text);
    std::copy_n(text.begin(), std::min(text.size(), kTaskColumn - kDateColumn), row + kDateColumn);
    item.GetPriorityText(text);
    std::copy_n(text.begin(), std::min(text.size(), kTaskColumn - kPriorityColumn), row + kPriorityColumn);
    out += item.m_strTask;
    const size_t last = out.find_last_not_of(' ');
    out.resize(last == std::string::npos || last < start ? start : last + 1);
}
