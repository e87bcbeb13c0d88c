// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Arithmetic of a scrolling view of equal-height rows: which rows a band covers, the scroll
// extent and steps, when a refreshed row must scroll into sight, where pages break on paper.
// Coordinates are logical: a row's top is its index times the row height, and the rows are
// addressable only while that top fits a 16-bit coordinate.
#include <optional>

namespace platform {

// Rows first..last inclusive; empty when last < first.
struct RowRange {
    int first = 0;
    int last = -1;
    bool Empty() const { return last < first; }
    friend bool operator==(const RowRange&, const RowRange&) = default;
};

struct ScrollSizes {
    int totalWidth = 0, totalHeight = 0;
    int pageX = 0, pageY = 0;
    int lineX = 0, lineY = 0;
    friend bool operator==(const ScrollSizes&, const ScrollSizes&) = default;
};

// What painting a band does: draw rows [first, last]; when a row past the limit falls in the
// band, the limit warning takes its place and ends the painting.
struct PaintPlan {
    RowRange rows;
    std::optional<int> warningRow;
};

struct PrintPagination {
    int rowsPerPage = 1;
    int pageCount = 0;
};

enum class RowKey { PageUp, PageDown, Home, End, Up, Down, Other };

// What a key asks of the view; SetCurrent carries the row in `row`.
struct RowKeyAction {
    enum Kind { ScrollPageUp, ScrollPageDown, SetCurrent, MovePrevious, MoveNext, Default } kind;
    int row = 0;
    friend bool operator==(const RowKeyAction&, const RowKeyAction&) = default;
};

class RowViewGeometry {
public:
    static constexpr int kMaxCoordinate = 32767;

    void SetRowSize(int cxRow, int cyRow) {
        m_cxRow = cxRow;
        m_cyRow = cyRow > 0 ? cyRow : 1;
    }
    int RowWidth() const { return m_cxRow; }
    int RowHeight() const { return m_cyRow; }

    int GetRowTop(int nRow) const { return nRow * m_cyRow; }
    // The last row index whose whole extent is still a 16-bit coordinate, less one.
    int GetMaxRows() const { return kMaxCoordinate / m_cyRow - 1; }

    // Rows covered by the logical band [top, bottom]; with partial false, only rows wholly inside.
    RowRange GetRowsInRect(int top, int bottom, int rowCount, bool partial) const;

    // Past the limit the extent ends with the warning line that takes the place of the rows not shown.
    ScrollSizes ComputeScrollSizes(int rowCount, int clientHeight) const;

    PaintPlan PlanPaint(int clipTop, int clipBottom, int rowCount) const;

    // The vertical scroll position that brings nRow wholly into a client of clientHeight whose
    // top is at logical viewTop, or nothing when it is already wholly in sight.
    std::optional<int> ScrollTargetFor(int nRow, int viewTop, int clientHeight, int rowCount) const;

    // The row under logical y, or nothing below the last row (or above the first).
    std::optional<int> RowAt(int y, int rowCount) const;

    static RowKeyAction ActionForKey(RowKey key, int rowCount);

    // Rows fitting between header and footer (at least one, so a short page still advances),
    // and the pages needed for rowCount rows (the rows past the limit end in one warning line).
    PrintPagination Paginate(int pageHeight, int headerHeight, int footerHeight, int rowCount) const;
    // Logical top of the first row on page (1-based).
    int PageTop(int page, int rowsPerPage) const { return (page - 1) * m_cyRow * rowsPerPage; }

private:
    int m_cxRow = 0;
    int m_cyRow = 1;
};

}  // namespace platform
