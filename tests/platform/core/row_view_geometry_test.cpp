// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/row_view_geometry.h"

#include <gtest/gtest.h>

#include <utility>

using platform::PaintPlan;
using platform::RowKey;
using platform::RowKeyAction;
using platform::RowRange;
using platform::RowViewGeometry;

namespace {
RowViewGeometry Rows(int cx, int cy) {
    RowViewGeometry g;
    g.SetRowSize(cx, cy);
    return g;
}
}  // namespace

TEST(RowViewGeometry, RowsInRectPartialAndWhole) {
    const RowViewGeometry g = Rows(624, 16);
    struct Case { int top, bottom, count; bool partial; RowRange want; };
    const Case cases[] = {
        {0, 100, 50, true, {0, 6}},      // row 6 (96..111) only partly inside
        {0, 100, 50, false, {0, 5}},     // rows wholly inside: 0..5 (5 ends at 95)
        {8, 100, 50, false, {1, 5}},     // row 0 cut at the top
        {0, 100, 3, true, {0, 2}},       // clamped to the last row
        {0, 100, 0, true, {0, -1}},      // no rows: empty
        {320, 335, 50, true, {20, 20}},  // inside one row
        {320, 336, 50, true, {20, 21}},  // touching the next row's top counts when partial
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g.GetRowsInRect(c.top, c.bottom, c.count, c.partial), c.want)
            << c.top << ".." << c.bottom << " of " << c.count << (c.partial ? " partial" : " whole");
    }
    EXPECT_TRUE(g.GetRowsInRect(0, 100, 0, true).Empty());
}

TEST(RowViewGeometry, ScrollSizesTotalPageAndLineSteps) {
    const RowViewGeometry g = Rows(624, 16);
    const platform::ScrollSizes sizes = g.ComputeScrollSizes(100, 400);
    EXPECT_EQ(sizes, (platform::ScrollSizes{624, 1600, 124, 384, 31, 16}));

    // No rows: nothing to scroll.
    EXPECT_EQ(g.ComputeScrollSizes(0, 400).totalHeight, 0);

    // A window shorter than two rows still pages by one row.
    for (int clientHeight : {0, 10, 16, 31}) EXPECT_EQ(g.ComputeScrollSizes(100, clientHeight).pageY, 16);
    EXPECT_EQ(g.ComputeScrollSizes(100, 32).pageY, 16);
    EXPECT_EQ(g.ComputeScrollSizes(100, 48).pageY, 32);
}

TEST(RowViewGeometry, RowHeightOfHundredStopsAtTheLimit) {
    const RowViewGeometry g = Rows(600, 100);
    EXPECT_EQ(g.GetMaxRows(), 326);
    // Up to the limit the extent covers the rows; past it, the last drawn row (326) and the warning
    // line in place of row 327, however many rows there are.
    const std::pair<int, int> extents[] = {{325, 32500}, {326, 32600}, {327, 32700}, {328, 32800}, {1000, 32800}};
    for (const auto& [rows, height] : extents) EXPECT_EQ(g.ComputeScrollSizes(rows, 500).totalHeight, height) << rows;

    // Painting draws up to row 326 and writes the warning in place of row 327.
    const PaintPlan plan = g.PlanPaint(32000, 33000, 1000);
    EXPECT_EQ(plan.rows, (RowRange{320, 326}));
    EXPECT_EQ(plan.warningRow, 327);
    // A band entirely below the limit starts with the warning.
    const PaintPlan below = g.PlanPaint(33000, 34000, 1000);
    EXPECT_TRUE(below.rows.Empty());
    EXPECT_EQ(below.warningRow, 330);
    // Exactly 327 rows: all drawn, nothing to warn about.
    const PaintPlan exact = g.PlanPaint(32000, 33000, 327);
    EXPECT_EQ(exact.rows, (RowRange{320, 326}));
    EXPECT_FALSE(exact.warningRow);
}

TEST(RowViewGeometry, PaintWithNoRowsDrawsNothing) {
    const PaintPlan plan = Rows(624, 16).PlanPaint(0, 1000, 0);
    EXPECT_TRUE(plan.rows.Empty());
    EXPECT_FALSE(plan.warningRow);
}

TEST(RowViewGeometry, RefreshedRowScrollsOnlyWhenNotWhollyInSight) {
    const RowViewGeometry g = Rows(624, 16);
    // Client of 100 pixels scrolled to 160: rows 10..15 wholly in sight (16 is cut).
    struct Case { int row; std::optional<int> want; };
    const Case cases[] = {
        {10, std::nullopt}, {15, std::nullopt},
        {9, 144},       // above: becomes the top row
        {0, 0},
        {16, 172},      // below: becomes the bottom row (its bottom 272 at the client's bottom)
        {40, 556},
    };
    for (const auto& c : cases) EXPECT_EQ(g.ScrollTargetFor(c.row, 160, 100, 50), c.want) << c.row;
    // A row past the end of a short list would land above the top: the target stays at 0.
    EXPECT_EQ(g.ScrollTargetFor(0, 0, 100, 0), 0);
    // A window shorter than one row holds no row wholly: the row's bottom goes to the client's.
    EXPECT_EQ(g.ScrollTargetFor(3, 48, 8, 50), 56);
}

TEST(RowViewGeometry, ClickPicksTheRowUnderThePointAndNothingBelowTheLast) {
    const RowViewGeometry g = Rows(624, 16);
    EXPECT_EQ(g.RowAt(0, 5), 0);
    EXPECT_EQ(g.RowAt(15, 5), 0);
    EXPECT_EQ(g.RowAt(16, 5), 1);
    EXPECT_EQ(g.RowAt(79, 5), 4);
    EXPECT_EQ(g.RowAt(80, 5), std::nullopt);
    EXPECT_EQ(g.RowAt(0, 0), std::nullopt);
}

TEST(RowViewGeometry, KeysMapToScrollingOrCurrentRowRequests) {
    using A = RowKeyAction;
    EXPECT_EQ(RowViewGeometry::ActionForKey(RowKey::PageUp, 9), (A{A::ScrollPageUp}));
    EXPECT_EQ(RowViewGeometry::ActionForKey(RowKey::PageDown, 9), (A{A::ScrollPageDown}));
    EXPECT_EQ(RowViewGeometry::ActionForKey(RowKey::Home, 9), (A{A::SetCurrent, 0}));
    EXPECT_EQ(RowViewGeometry::ActionForKey(RowKey::End, 9), (A{A::SetCurrent, 8}));
    EXPECT_EQ(RowViewGeometry::ActionForKey(RowKey::End, 0), (A{A::SetCurrent, -1}));
    EXPECT_EQ(RowViewGeometry::ActionForKey(RowKey::Up, 9), (A{A::MovePrevious}));
    EXPECT_EQ(RowViewGeometry::ActionForKey(RowKey::Down, 9), (A{A::MoveNext}));
    EXPECT_EQ(RowViewGeometry::ActionForKey(RowKey::Other, 9), (A{A::Default}));
}

TEST(RowViewGeometry, PaginationOfHundredRowsAtFortyFivePerPage) {
    const RowViewGeometry g = Rows(624, 10);
    const platform::PrintPagination pages = g.Paginate(80 + 450 + 60, 80, 60, 100);
    EXPECT_EQ(pages.rowsPerPage, 45);
    EXPECT_EQ(pages.pageCount, 3);
    // The third page's band holds rows 90..99.
    const int top = g.PageTop(3, pages.rowsPerPage);
    EXPECT_EQ(top, 900);
    EXPECT_EQ(g.PlanPaint(top, top + 10 * 45 - 1, 100).rows, (RowRange{90, 99}));
}

TEST(RowViewGeometry, PaginationEdges) {
    const RowViewGeometry g = Rows(624, 10);
    struct Case { int pageHeight, rows, wantPerPage, wantPages; };
    const Case cases[] = {
        {140 + 450, 45, 45, 1},
        {140 + 450, 46, 45, 2},
        {140 + 450, 0, 45, 0},
        {140 + 5, 3, 1, 3},    // no room for a row between the bands: one row per page
        {100, 3, 1, 3},        // bands taller than the page
    };
    for (const auto& c : cases) {
        const platform::PrintPagination pages = g.Paginate(c.pageHeight, 80, 60, c.rows);
        EXPECT_EQ(pages.rowsPerPage, c.wantPerPage) << c.pageHeight << " " << c.rows;
        EXPECT_EQ(pages.pageCount, c.wantPages) << c.pageHeight << " " << c.rows;
    }
    // Past the limit, one more row than the extent is printed (the warning's place).
    const RowViewGeometry tall = Rows(600, 100);
    EXPECT_EQ(tall.Paginate(140 + 1000, 80, 60, 5000).pageCount, (326 + 1 + 9) / 10);
    // When the rows up to the limit fill their pages exactly, the warning gets one more page;
    // a list that just fits the limit needs none.
    EXPECT_EQ(tall.Paginate(140 + 10900, 80, 60, 5000).pageCount, 4);
    EXPECT_EQ(tall.Paginate(140 + 10900, 80, 60, 327).pageCount, 3);
}
