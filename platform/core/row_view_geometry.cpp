// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/row_view_geometry.h"

#include <algorithm>

namespace platform {

RowRange RowViewGeometry::GetRowsInRect(int top, int bottom, int rowCount, bool partial) const {
    const int adjust = partial ? 0 : m_cyRow - 1;
    RowRange range;
    // C++ division truncates toward zero, as the row arithmetic expects.
    range.first = (top + adjust) / m_cyRow;
    range.last = (bottom - adjust) / m_cyRow;
    if (range.last >= rowCount - 1) range.last = rowCount - 1;
    return range;
}

ScrollSizes RowViewGeometry::ComputeScrollSizes(int rowCount, int clientHeight) const {
    // Painting goes one row past GetMaxRows and puts the limit warning in the row after that; the
    // extent reaches the warning's bottom, so that scrolling to the end shows it.
    const int rows = std::min(rowCount, GetMaxRows() + 2);
    ScrollSizes sizes;
    sizes.totalWidth = m_cxRow;
    sizes.totalHeight = m_cyRow * rows;
    sizes.pageX = m_cxRow / 5;
    // One row less than a window-full, so the last row of a page stays in sight after the step.
    sizes.pageY = std::max((clientHeight / m_cyRow - 1) * m_cyRow, m_cyRow);
    sizes.lineX = m_cxRow / 20;
    sizes.lineY = m_cyRow;
    return sizes;
}

PaintPlan RowViewGeometry::PlanPaint(int clipTop, int clipBottom, int rowCount) const {
    PaintPlan plan;
    if (rowCount == 0) return plan;
    const RowRange band = GetRowsInRect(clipTop, clipBottom, rowCount, true);
    const int limit = GetMaxRows();
    plan.rows = {band.first, std::min(band.last, limit)};
    const int firstPastLimit = std::max(band.first, limit + 1);
    if (firstPastLimit <= band.last) plan.warningRow = firstPastLimit;
    return plan;
}

std::optional<int> RowViewGeometry::ScrollTargetFor(int nRow, int viewTop, int clientHeight,
                                                    int rowCount) const {
    const RowRange inSight = GetRowsInRect(viewTop, viewTop + clientHeight, rowCount, false);
    if (nRow < inSight.first) return GetRowTop(nRow);
    if (nRow > inSight.last) return std::max(GetRowTop(nRow + 1) - clientHeight, 0);
    return std::nullopt;
}

std::optional<int> RowViewGeometry::RowAt(int y, int rowCount) const {
    const int row = GetRowsInRect(y, y + 1, rowCount, true).first;
    if (row < 0 || row > rowCount - 1) return std::nullopt;
    return row;
}

RowKeyAction RowViewGeometry::ActionForKey(RowKey key, int rowCount) {
    switch (key) {
        case RowKey::PageUp: return {RowKeyAction::ScrollPageUp};
        case RowKey::PageDown: return {RowKeyAction::ScrollPageDown};
        case RowKey::Home: return {RowKeyAction::SetCurrent, 0};
        case RowKey::End: return {RowKeyAction::SetCurrent, rowCount - 1};
        case RowKey::Up: return {RowKeyAction::MovePrevious};
        case RowKey::Down: return {RowKeyAction::MoveNext};
        case RowKey::Other: break;
    }
    return {RowKeyAction::Default};
}

PrintPagination RowViewGeometry::Paginate(int pageHeight, int headerHeight, int footerHeight,
                                          int rowCount) const {
    PrintPagination pages;
    // A page too short for one row between the bands still carries one row, so printing ends.
    pages.rowsPerPage = std::max((pageHeight - headerHeight - footerHeight) / m_cyRow, 1);
    // Past the limit the warning takes the next row's place, and a page of its own when the
    // rows before it fill the last page: a cut list always says so.
    const int rows = rowCount > GetMaxRows() + 1 ? GetMaxRows() + 2 : rowCount;
    pages.pageCount = (rows + pages.rowsPerPage - 1) / pages.rowsPerPage;
    return pages;
}

}  // namespace platform
