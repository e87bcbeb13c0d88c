#include "tarvik/cli/item_row.h"

namespace {
constexpr size_t kCompletedColumn = 1;
constexpr size_t kNoteColumn = 3;
constexpr size_t kDateColumn = 5;
constexpr size_t kPriorityColumn = 16;
constexpr size_t kTaskColumn = 27;

void PutAt(std::string& row, size_t column, const std::string& text) {
    if (row.size() < column + text.size()) row.resize(column + text.size(), ' ');
    row.replace(column, text.size(), text);
}
}  // namespace

std::string ItemRowText(const CTarvikItem& item) {
    std::string row;
    if (item.m_bCompleted) PutAt(row, kCompletedColumn, "*");
    if (!item.m_strNote.empty()) PutAt(row, kNoteColumn, "+");
    std::string text;
    FormatDate(item.m_date, text);
    PutAt(row, kDateColumn, text);
    item.GetPriorityText(text);
    PutAt(row, kPriorityColumn, text);
    PutAt(row, kTaskColumn, item.m_strTask);
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}
