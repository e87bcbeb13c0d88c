// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/tarvik_list_view.h"

#include "list_fixture.h"
#include "tarvik/model/update_one_item_hint.h"
#include "paint_recorder.h"
#include "platform/core/recording_dc.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using platform::DeviceCap;
using platform::RecordedCall;
using platform::RecordingDC;
using platform::SysColor;

namespace {
constexpr platform::ColorRef kWindow = platform::Rgb(255, 255, 255);
constexpr platform::ColorRef kHighlight = platform::Rgb(0, 0, 128);
// One step away from kWindow in blue, so highlighted text and window white cannot be mistaken for
// each other in a recorded call.
constexpr platform::ColorRef kHighlightText = platform::Rgb(255, 255, 254);

// A screen of 640 pixels with 8 x 16 characters and known system colours.
struct ScreenDC : RecordingDC {
    ScreenDC() {
        SetDeviceCap(DeviceCap::HorzRes, 640);
        SetSysColorValue(SysColor::Window, kWindow);
        SetSysColorValue(SysColor::Highlight, kHighlight);
        SetSysColorValue(SysColor::HighlightText, kHighlightText);
    }
    // Reduces the TextOut calls to x position and text, in drawing order. The y position is left
    // out, so a test that needs it reads args.at(1) itself.
    std::vector<std::pair<int, std::string>> Texts() const {
        std::vector<std::pair<int, std::string>> texts;
        for (const RecordedCall& call : Calls("TextOut")) texts.push_back({call.args.at(0), call.text});
        return texts;
    }
};

class ListViewTest : public testing::Test {
protected:
    ListFixture list;
};
}  // namespace

TEST_F(ListViewTest, RowFieldsStandAtTheirColumnsWithTheirMarks) {
    list.Add("Pay rent", MakeDate(5, 7, 1994), PRIORITY_URGENT, true);
    list.Add("Call home", MakeDate(12, 1, -1), PRIORITY_NONE, false, "number\r\nin the book");
    CTarvikListView view(list.doc);
    struct Case { int row; std::vector<std::pair<int, std::string>> want; };
    // The x values are the columns 1, 3, 5, 16 and 27 times the 8-pixel character width: 8, 24,
    // 40, 128 and 216.
    const Case cases[] = {
        // completed, no note: "*" in column 1, nothing in column 3
        {0, {{8, "*"}, {40, " 5/07/1994"}, {128, "Urgent"}, {216, "Pay rent"}}},
        // open with a note: "+" only; no year in the date, no priority text
        {1, {{24, "+"}, {40, "12/01/"}, {128, ""}, {216, "Call home"}}},
        // a row without an item draws only its background
        {2, {}},
    };
    for (const auto& c : cases) {
        ScreenDC dc;
        // Has to come before DrawRow on each new DC, because the columns are placed by the
        // character size and page width measured here.
        view.RecalcRowMetrics(dc);
        view.DrawRow(dc, c.row, 16 * c.row, false);
        EXPECT_EQ(dc.Texts(), c.want) << "row " << c.row;
        // Text starts at the top that was passed in, 0 for row 0 and 16 for row 1. Row 2 has no
        // text, so this loop has nothing to check there.
        for (const RecordedCall& call : dc.Calls("TextOut")) EXPECT_EQ(call.args.at(1), 16 * c.row);
    }
}

TEST_F(ListViewTest, CurrentRowTakesTheHighlightColoursOnScreenOnly) {
    list.Add("One");
    CTarvikListView view(list.doc);

    ScreenDC screen;
    // Narrower than the screen on purpose: the fill below runs from 10 to 300, the clip box's
    // width, but takes its top and bottom, 16 and 32, from the row.
    screen.SetClipBoxDevice({10, 0, 300, 100});
    view.RecalcRowMetrics(screen);
    const platform::ColorRef textBefore = screen.GetTextColor();
    view.DrawRow(screen, 0, 16, true);
    const auto fills = screen.Calls("FillRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(std::vector<int>(fills[0].args.begin(), fills[0].args.begin() + 5),
              (std::vector<int>{10, 16, 300, 32, static_cast<int>(kHighlight)}));
    const auto colours = screen.Calls("SetTextColor");
    ASSERT_FALSE(colours.empty());
    // The first call sets the highlight colour. Later ones may restore the old colour, so just the
    // front one is compared.
    EXPECT_EQ(colours.front().args.at(0), static_cast<int>(kHighlightText));
    // Everything is given back.
    EXPECT_EQ(screen.GetTextColor(), textBefore);
    EXPECT_EQ(screen.GetBkColor(), platform::Rgb(255, 255, 255));

    ScreenDC plain;
    view.RecalcRowMetrics(plain);
    view.DrawRow(plain, 0, 0, false);
    EXPECT_EQ(plain.Calls("FillRect").at(0).args.at(4), static_cast<int>(kWindow));
    // An ordinary row is filled with the window colour but leaves the text colour of the DC alone.
    EXPECT_TRUE(plain.Calls("SetTextColor").empty());

    // On paper: no fill, no colours, the 78-column block centred on the page.
    ScreenDC paper;
    paper.SetPrinting(true);
    paper.SetDeviceCap(DeviceCap::HorzRes, 2400);
    view.RecalcRowMetrics(paper);
    // Passed as the current row, so that the missing highlight is due to printing and not to the
    // argument.
    view.DrawRow(paper, 0, 0, true);
    EXPECT_TRUE(paper.Calls("FillRect").empty());
    EXPECT_TRUE(paper.Calls("SetTextColor").empty());
    // The block is 78 * 8 = 624 wide, so its left edge is (2400 - 624) / 2 = 888. The item has no
    // marks, so the first text is the date in column 5, at 928.
    EXPECT_EQ(paper.Texts().front().first, (2400 - 78 * 8) / 2 + 5 * 8);
}

namespace {
// The recorder is declared after the view whose viewport it watches, so it is destroyed first.
class ShownListViewTest : public testing::Test {
protected:
    void SetUp() override {
        list.AddMany(40);
        view.resize(500, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.OnInitialUpdate();
        // Throws away the painting caused by showing and filling the view, so a test sees just
        // what its own action repaints.
        recorder.Flush();
    }
    // Turns a row number into viewport coordinates by taking off the scroll position. With rows 16
    // high and a scroll value of 40, row 7 starts at 112 - 40 = 72.
    QRegion RowRegion(int row) const {
        const int cy = view.RowHeight();
        return QRegion(0, row * cy - view.verticalScrollBar()->value(), view.viewport()->width(), cy);
    }

    ListFixture list;
    CTarvikListView view{list.doc};
    PaintRecorder recorder{view.viewport()};
};
}  // namespace

TEST_F(ShownListViewTest, ItemNoticeRepaintsTwoRowsAndAFullRefreshEverything) {
    list.doc.SetCurrentIndex(7);
    CUpdateOneItemHint hint;
    view.OnUpdate(nullptr, 7, &hint);
    // Row 7 gains the highlight and row 0, current until now, loses it. Leaving out row 0 would
    // leave two rows highlighted.
    EXPECT_EQ(recorder.Flush(), RowRegion(7) + RowRegion(0));

    // The same lHint without the hint object repaints everything, so the object decides the kind
    // of refresh and not the number.
    view.OnUpdate(nullptr, 7, nullptr);
    EXPECT_EQ(recorder.Flush(), QRegion(view.viewport()->rect()));
}

TEST_F(ShownListViewTest, KeysAndClicksGoThroughTheDocument) {
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(list.doc.GetCurrentIndex(), 1);
    EXPECT_EQ(recorder.Flush(), RowRegion(1) + RowRegion(0));
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(list.doc.GetCurrentIndex(), 39);
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 1));
    // The list is scrolled to its end, so the top row may be cut off. At a scroll value of 345
    // with rows 16 high, a click at y = 1 falls on 346 / 16 = row 21.
    EXPECT_EQ(list.doc.GetCurrentIndex(), (view.verticalScrollBar()->value() + 1) / view.RowHeight());
    EXPECT_FALSE(list.doc.IsModified());
}

TEST_F(ShownListViewTest, DoubleClickTogglesTheCompletedMarkAndMarksTheListModified) {
    const QPoint row2(5, 2 * view.RowHeight() + 1);
    // A double click begins with an ordinary press, which makes row 2 current before the mark is
    // toggled.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, row2);
    EXPECT_EQ(list.doc.GetCurrentIndex(), 2);
    EXPECT_EQ(list.doc.GetShownItem(2)->m_bCompleted, 1);
    EXPECT_TRUE(list.doc.IsModified());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, row2);
    EXPECT_EQ(list.doc.GetShownItem(2)->m_bCompleted, 0);
    // Toggling back restores the item but not the flag: a change counts even when a later one
    // cancels it.
    EXPECT_TRUE(list.doc.IsModified());
}

TEST_F(ShownListViewTest, OnlyTheLeftButtonDoubleClickTogglesTheCompletedMark) {
    const QPoint row2(5, 2 * view.RowHeight() + 1);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseDClick(view.viewport(), button, {}, row2);
        // The other buttons do not select either. Items 0 and 2 are both checked because a toggle
        // could hit the current row or the clicked one.
        EXPECT_EQ(list.doc.GetCurrentIndex(), 0) << button;
        EXPECT_EQ(list.doc.GetShownItem(0)->m_bCompleted, 0) << button;
        EXPECT_EQ(list.doc.GetShownItem(2)->m_bCompleted, 0) << button;
        EXPECT_FALSE(list.doc.IsModified()) << button;
    }
}

TEST(ListViewShortList, DoubleClickBelowTheLastRowTogglesTheCurrentItem) {
    ListFixture list;
    list.AddMany(3);
    list.doc.SetCurrentIndex(1);
    CTarvikListView view(list.doc);
    view.resize(500, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.OnInitialUpdate();
    // Well below the three rows, so the press selects nothing and item 1 stays current. The toggle
    // acts on the current item, not on a row under the mouse.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 250));
    EXPECT_EQ(list.doc.GetCurrentIndex(), 1);
    EXPECT_EQ(list.doc.GetShownItem(1)->m_bCompleted, 1);
    EXPECT_TRUE(list.doc.IsModified());
}

TEST(ListViewPrinting, SixtySixLinePagesHoldFiftyTwoRowsWithHeaderAndFooter) {
    ListFixture list;
    list.AddMany(53);
    list.doc.SetTitle("chores.tvk");
    list.doc.SetCurrentIndex(3);
    CTarvikListView view(list.doc);
    ScreenDC dc;
    dc.SetPrinting(true);
    dc.SetDeviceCap(DeviceCap::HorzRes, 1000);
    dc.SetDeviceCap(DeviceCap::VertRes, 66 * 16);
    dc.SetDeviceCap(DeviceCap::LogPixelsY, 144);
    platform::PrintInfo info;
    // Works out the rows per page and the last page from the DC's size, so it must run before the
    // first OnPrint. With 52 rows to a page, 53 items leave a single row on page 2.
    view.OnBeginPrinting(dc, info);
    EXPECT_EQ(view.RowsPerPage(), 52);
    ASSERT_EQ(info.GetMaxPage(), 2);

    for (int page = 1; page <= 2; ++page) {
        // The texts are checked by index below, so the calls of the previous page have to go
        // first.
        dc.ClearCalls();
        info.m_nCurPage = page;
        view.OnPrint(dc, info);
        const auto fonts = dc.Calls("SelectFont");
        ASSERT_FALSE(fonts.empty());
        EXPECT_EQ(fonts.front().text, "Courier New");
        // 10 * 144 / 72 = 20. By the Windows font convention a negative height means the character
        // height without internal leading.
        EXPECT_EQ(fonts.front().args.at(0), -20);  // 10 points at 144 pixels an inch
        const auto texts = dc.Calls("TextOut");
        const std::string title = "Tarvik Windows Application - chores.tvk";
        EXPECT_EQ(texts.at(0).text, title);
        // The title has 39 characters, 312 pixels, so it starts at (1000 - 312) / 2 = 344 on the
        // line at 64.
        EXPECT_EQ(texts.at(0).args, (std::vector<int>{(1000 - int(title.size()) * 8) / 2, 4 * 16}));
        const int left = (1000 - 78 * 8) / 2;
        // With the left edge at (1000 - 624) / 2 = 188, the five headings stand at 196, 212, 228,
        // 316 and 404, in the same columns as the row fields.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(texts.at(1 + i).args, (std::vector<int>{left + std::vector{1, 3, 5, 16, 27}[i] * 8, 96}));
        const std::string footer = "Page " + std::to_string(page) + " of 2";
        // Index 6 follows the title and five headings, so the footer is drawn before the rows and
        // its index does not depend on how many the page holds.
        EXPECT_EQ(texts.at(6).text, footer);
        // "Page 1 of 2" is 88 pixels wide and starts at 456, five lines above the page's end: 1056
        // - 80 = 976.
        EXPECT_EQ(texts.at(6).args, (std::vector<int>{(1000 - int(footer.size()) * 8) / 2, 66 * 16 - 5 * 16}));
        // No highlight on paper, for the current row neither.
        EXPECT_TRUE(dc.Calls("FillRect").empty());
    }
    view.OnEndPrinting(dc, info);
}
