// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/row_view.h"

#include "paint_recorder.h"
#include "platform/core/recording_dc.h"
#include "tests/platform/core/test_document.h"

#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::DeviceCap;
using platform::PrintInfo;
using platform::RecordingDC;

namespace {
// Rows of a fixed size over a plain count; it answers every request with a refresh, as the
// list view does through its document.
class FakeRowView : public CRowView {
public:
    // Tests assign these fields directly, which sends nothing to the view: a new count or row
    // height reaches the scroll range only through ResetScrollSizes. With these defaults the rows
    // are 2000 pixels tall and wider than the 400-pixel test window.
    int rows = 100;
    int current = 0;
    int cx = 600, cy = 20;
    // One entry for each DrawRow call, in drawing order, until a test clears it.
    std::vector<std::pair<int, bool>> drawn;

    int GetPageHeaderHeight(platform::DeviceContext&) override { return 80; }
    int GetPageFooterHeight(platform::DeviceContext&) override { return 60; }
    void MeasureRow(platform::DeviceContext&, int& cxRow, int& cyRow) override { cxRow = cx, cyRow = cy; }
    int GetCurrentRow() const override { return current; }
    int CountRows() const override { return rows; }
    void PrintPageHeader(platform::DeviceContext&, PrintInfo&) override {}
    void PrintPageFooter(platform::DeviceContext&, PrintInfo&) override {}
    // Writes nothing to the device context, so that a TextOut recorded while printing comes from
    // the base view itself.
    void DrawRow(platform::DeviceContext&, int nRow, int, bool bCurrent) override { drawn.push_back({nRow, bCurrent}); }
    void MoveCurrentRow(bool bForward) override { SetCurrentRow(current + (bForward ? 1 : -1)); }
    // A row out of range leaves the current one alone but still refreshes it, so a step past
    // either end, or any request on an empty view, changes nothing here.
    void SetCurrentRow(int nRow) override {
        if (nRow >= 0 && nRow < rows) current = nRow;
        RefreshRow(current);
    }
    std::string GetRowText(int nRow) const override { return "row " + std::to_string(nRow); }
    const platform::Document& GetPrintedDocument() const override { return document; }

    TestDocument document;
};

class RowViewTest : public testing::Test {
protected:
    // The window is exposed before the first update, so the view measures a real client area.
    // Flush delivers the paints this causes, which also fill the drawn list; hence the list is
    // cleared last.
    void SetUp() override {
        view.resize(400, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.OnInitialUpdate();
        recorder.Flush();
        view.drawn.clear();
    }
    // The row's band in viewport coordinates, as wide as the window whatever the horizontal
    // position. Scrolled down by 100, row 5 of height 20 starts at y 0.
    QRegion RowRect(int row) const {
        const int y = row * view.cy - view.verticalScrollBar()->value();
        return QRegion(0, y, view.viewport()->width(), view.cy);
    }
    int ViewTop() const { return view.verticalScrollBar()->value(); }

    FakeRowView view;
    // Must stay below the view: members are initialised in declaration order and this one needs
    // the viewport.
    PaintRecorder recorder{view.viewport()};
};
}  // namespace

// The current row is assigned without a refresh, so the view itself has to know that row 0 was the
// one shown before. The regions are compared exactly: the bands 100 to 119 and 0 to 19, without
// the rows between them.
TEST_F(RowViewTest, ChangingTheCurrentRowRepaintsExactlyTheTwoRows) {
    view.current = 5;
    view.RefreshRow(5);
    EXPECT_EQ(recorder.Flush(), RowRect(5) + RowRect(0));
    // Only the new row is drawn as current; the old one is drawn plain.
    for (const auto& [row, current] : view.drawn) EXPECT_EQ(current, row == 5) << row;
    // The loop accepts a list that lacks row 0, so its plain redraw is checked on its own.
    EXPECT_NE(std::find(view.drawn.begin(), view.drawn.end(), std::pair{0, false}), view.drawn.end());

    // The same row again repaints only itself.
    view.drawn.clear();
    view.RefreshRow(5);
    EXPECT_EQ(recorder.Flush(), RowRect(5));
    EXPECT_EQ(ViewTop(), 0);
}

TEST_F(RowViewTest, RowsScrolledSidewaysRepaintAcrossTheWholeWindow) {
    ASSERT_GT(view.cx, view.viewport()->width());
    view.horizontalScrollBar()->setValue(100);
    // Drops the repaint caused by the scrolling, leaving only that of the refresh to compare.
    recorder.Flush();
    view.current = 5;
    view.RefreshRow(5);  // in sight: the horizontal position stays
    ASSERT_EQ(view.horizontalScrollBar()->value(), 100);
    EXPECT_EQ(recorder.Flush(), RowRect(5) + RowRect(0));
}

TEST_F(RowViewTest, RefreshedRowOutOfSightBecomesBottomOrTopRow) {
    const int client = view.viewport()->height();
    view.horizontalScrollBar()->setValue(50);
    // Row 40 ends at 41 * 20 = 820, so the view scrolls until 820 is its bottom edge. Row 3, then
    // above the window, becomes the top row at 60. Both jumps also bring the horizontal position
    // back to 0.
    view.SetCurrentRow(40);
    EXPECT_EQ(ViewTop(), 41 * view.cy - client);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);

    // Set again because the first jump has already returned it to 0.
    view.horizontalScrollBar()->setValue(50);
    view.SetCurrentRow(3);
    EXPECT_EQ(ViewTop(), 3 * view.cy);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
}

TEST_F(RowViewTest, KeysMoveTheCurrentRowOrScrollByAPage) {
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.current, 2);
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(view.current, 1);
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.current, 99);
    EXPECT_EQ(ViewTop(), view.verticalScrollBar()->maximum());
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.current, 0);
    EXPECT_EQ(ViewTop(), 0);

    // Page Down scrolls one row less than a window-full and leaves the current row alone.
    const int page = (view.viewport()->height() / view.cy - 1) * view.cy;
    // For a client height of 185, 185 / 20 gives 9 whole rows, less one is 8, so the page is 160
    // pixels. Home has put the view at 0 first.
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(ViewTop(), page);
    EXPECT_EQ(view.current, 0);
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(ViewTop(), 0);
}

TEST_F(RowViewTest, TheExtentFollowsTheClientWhenAScrollBarComesOrGoes) {
    view.resize(700, 200);  // rows fit across: no horizontal bar
    QApplication::processEvents();
    // The client height is read after the events have run, since a horizontal bar that comes or
    // goes changes it and the maximum with it.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 100 * view.cy - view.viewport()->height());
    view.resize(400, 200);  // the horizontal bar takes from the client height
    QApplication::processEvents();
    ASSERT_TRUE(view.horizontalScrollBar()->isVisible());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 100 * view.cy - view.viewport()->height());
}

// At 15 pixels a row the limit is 2183: rows 0..2183 are drawn and the warning takes row 2184.
TEST_F(RowViewTest, PastTheLimitTheEndOfTheScrollRangeShowsTheWarningLine) {
    view.cy = 15;
    view.rows = 5000;
    // Makes the view take in the new row height and count before the limit is read.
    view.ResetScrollSizes();
    ASSERT_EQ(view.GetMaxRows(), 2183);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    // Rows 0 to 2183 and the warning line make 2185 lines, 32775 pixels, instead of the 75000 that
    // 5000 rows would need.
    EXPECT_EQ(ViewTop() + view.viewport()->height(), 2185 * view.cy);
    view.drawn.clear();
    view.viewport()->update();
    recorder.Flush();
    ASSERT_FALSE(view.drawn.empty());
    EXPECT_EQ(view.drawn.back().first, 2183);
}

TEST_F(RowViewTest, AWindowShorterThanTwoRowsPagesByOneRow) {
    // Adding what the frame and scroll bar take gives a client height of 30. There 30 / 20 - 1 is
    // 0 rows, and a page must still move by one row.
    view.resize(400, view.cy + 10 + (view.height() - view.viewport()->height()));
    ASSERT_LT(view.viewport()->height(), 2 * view.cy);
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(ViewTop(), view.cy);
}

TEST_F(RowViewTest, ClickSelectsTheRowUnderThePointAndNothingBelowTheLast) {
    view.verticalScrollBar()->setValue(100);  // row 5 at the top
    // The point is at y 43 in the window, so 143 in the list, and 143 / 20 is row 7.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(10, 2 * view.cy + 3));
    EXPECT_EQ(view.current, 7);

    view.rows = 3;
    // The middle row is current, so that a click wrongly clamped to the first or the last row
    // would show. The click at y 61 falls on row 3, one past the end.
    view.current = 1;
    view.verticalScrollBar()->setValue(0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(10, 3 * view.cy + 1));
    EXPECT_EQ(view.current, 1);
}

TEST_F(RowViewTest, EmptyViewHasNoExtentAndPaintsNoRow) {
    view.rows = 0;
    view.ResetScrollSizes();
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    view.viewport()->update();
    recorder.Flush();
    EXPECT_TRUE(view.drawn.empty());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    QTest::keyClick(&view, Qt::Key_End);  // asks for row -1
    EXPECT_EQ(view.current, 0);
}

TEST_F(RowViewTest, PaintingDrawsOnlyTheRowsInTheUpdateRegion) {
    view.viewport()->update(QRect(0, 45, 100, 20));  // rows 2 and 3 in part
    recorder.Flush();
    // The strip covers y 45 to 64: 45 / 20 is row 2 and 64 / 20 is row 3. Neither is current, as
    // row 0 is.
    EXPECT_EQ(view.drawn, (std::vector<std::pair<int, bool>>{{2, false}, {3, false}}));
}

namespace {
// A printing context whose height each test builds as header 80, room for rows, and footer 60.
struct PrinterPage : RecordingDC {
    explicit PrinterPage(int height) {
        SetPrinting(true);
        SetDeviceCap(DeviceCap::HorzRes, 2400);
        SetDeviceCap(DeviceCap::VertRes, height);
    }
};
}  // namespace

TEST(RowViewPrinting, HundredRowsAtFortyFivePerPageMakeThreePages) {
    FakeRowView view;
    PrinterPage dc(80 + 45 * 20 + 60);
    PrintInfo info;
    // A stale page number, to show that OnBeginPrinting sets it back to 1.
    info.m_nCurPage = 7;
    view.OnBeginPrinting(dc, info);
    EXPECT_EQ(view.RowsPerPage(), 45);
    EXPECT_EQ(info.GetMaxPage(), 3);
    EXPECT_EQ(info.m_nCurPage, 1);

    info.m_nCurPage = 3;
    dc.ClearCalls();
    view.OnPrint(dc, info);
    // Page 3 starts at row 90, whose y is 1800; the origin of -1720 puts it at 80, right under the
    // header. The clip spans a full page of 45 rows, 1800 to 2700, though only ten rows are left.
    EXPECT_EQ(dc.Calls("SetViewportOrg").at(0).args, (std::vector<int>{0, 80 - 90 * 20}));
    EXPECT_EQ(dc.Calls("IntersectClipRect").at(0).args, (std::vector<int>{0, 1800, 2400, 2700}));
    ASSERT_FALSE(view.drawn.empty());
    EXPECT_EQ(view.drawn.front().first, 90);
    EXPECT_EQ(view.drawn.back().first, 99);
}

TEST(RowViewPrinting, APageWithNoRoomForARowStillPrintsOneRowPerPage) {
    FakeRowView view;
    view.rows = 4;
    // Only 5 pixels remain between header and footer, less than a row of 20; the count per page is
    // raised from 0 to 1, which also keeps the page count finite.
    PrinterPage dc(80 + 60 + 5);
    PrintInfo info;
    view.OnBeginPrinting(dc, info);
    EXPECT_EQ(view.RowsPerPage(), 1);
    EXPECT_EQ(info.GetMaxPage(), 4);
}

TEST(RowViewPrinting, RowsPastTheLimitEndInTheWarningLine) {
    FakeRowView view;
    view.rows = 1000;
    view.cy = 100;
    PrinterPage dc(80 + 10 * 100 + 60);
    PrintInfo info;
    view.OnBeginPrinting(dc, info);
    EXPECT_EQ(view.GetMaxRows(), 326);
    EXPECT_EQ(info.GetMaxPage(), 33);  // 327 rows, ten a page

    info.m_nCurPage = 33;  // rows 320..329: 320..326 drawn, the warning in place of 327
    dc.ClearCalls();
    view.OnPrint(dc, info);
    EXPECT_EQ(view.drawn.back().first, 326);
    const auto texts = dc.Calls("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    // The warning stands at the y of row 327, 327 * 100. It is the only text, since the fake's
    // rows, header and footer write none.
    EXPECT_EQ(texts[0].args, (std::vector<int>{0, 32700}));
    EXPECT_EQ(texts[0].text, "WARNING:  Limit exceeded.  Cannot display/print one or more items.");
}
