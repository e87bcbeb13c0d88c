// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/tarvik_list_view.h"

#include "tarvik/model/tarvik_doc.h"
#include "tarvik/model/update_one_item_hint.h"
#include "tarvik/resources/tarvik_strings.h"

#include "platform/core/string_table.h"
#include "platform/qt/fonts.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
// Columns of the row fields, in average character widths from the row's left edge.
constexpr int kCompletedColumn = 1, kNoteColumn = 3, kDateColumn = 5, kPriorityColumn = 16, kTaskColumn = 27;
constexpr int kHeaderLines = 8, kTitleLine = 4, kHeadingLine = 6;
// The page number starts five lines above the page's bottom edge, which leaves the first of the
// six footer lines blank below the rows.
constexpr int kFooterLines = 6, kPageNumberLinesFromBottom = 5;
// Forty columns show the completed, note, date and priority fields and the first 13 characters of
// the task, which starts at column 27.
constexpr int kUsableColumns = 40;

// Returns a signed number on purpose: in the centring sums a text wider than the page must give a
// negative difference, where size_t would wrap round to a huge one.
int TextLength(const std::string& text) { return static_cast<int>(text.size()); }

// The texts of an item's row with the columns they start at, left to right; empty fields are left out.
std::vector<std::pair<int, std::string>> RowCells(const CTarvikItem& item) {
    std::vector<std::pair<int, std::string>> cells;
    if (item.m_bCompleted) cells.emplace_back(kCompletedColumn, "*");
    if (!item.m_strNote.empty()) cells.emplace_back(kNoteColumn, "+");
    std::string text;
    FormatDate(item.m_date, text);
    cells.emplace_back(kDateColumn, text);
    item.GetPriorityText(text);
    cells.emplace_back(kPriorityColumn, text);
    cells.emplace_back(kTaskColumn, item.m_strTask);
    return cells;
}

// The left edge of the 78-column block centred on the page.
int BlockLeft(platform::DeviceContext& dc, int aveW) {
    // With a page 4800 wide and characters of 50 the block takes 78 * 50 = 3900, so it starts at
    // (4800 - 3900) / 2 = 450.
    return (dc.GetDeviceCaps(platform::DeviceCap::HorzRes) - CTarvikListView::kRowColumns * aveW) / 2;
}
}  // namespace

CTarvikListView::CTarvikListView(CTarvikDoc& doc, QWidget* parent)
    : CRowView(parent), m_pDocument(&doc), m_fontScreen(platform::ScaledForDesktop(platform::StockFont(platform::StockFontId::AnsiFixed))) {
    setObjectName("CTarvikListView");
    setAccessibleName(QStringLiteral("Items"));
    doc.AddView(this);
}

CTarvikListView::~CTarvikListView() { m_pDocument->RemoveView(this); }

// The document holds the rows and the current index; this view keeps no copy of either, so there
// is nothing here to bring into step after a change.
int CTarvikListView::CountRows() const { return m_pDocument->GetShownCount(); }
int CTarvikListView::GetCurrentRow() const { return m_pDocument->GetCurrentIndex(); }

// The index is set before the notification, so that views reading the current item in response get
// the new one.
void CTarvikListView::SetCurrentRow(int nRow) {
    m_pDocument->SetCurrentIndex(nRow);
    m_pDocument->NotifyCurrentItem();
}

void CTarvikListView::MoveCurrentRow(bool bForward) {
    m_pDocument->SetCurrentIndex(m_pDocument->GetCurrentIndex() + (bForward ? 1 : -1));
    m_pDocument->NotifyCurrentItem();
}

void CTarvikListView::OnUpdate(platform::View*, long lHint, platform::Object* pHint) {
    // The hint's type chooses between one row and all. A null hint, as the item form sends after a
    // re-sort, fails the cast and repaints everything.
    if (dynamic_cast<CUpdateOneItemHint*>(pHint)) {
        // The row travels in the low 16 bits as a signed number, so 0xFFFF is row -1.
        RefreshRow(static_cast<int16_t>(lHint & 0xFFFF));
        return;
    }
    RefreshAllRows();
}

// The narrowest width at which the list is still of use, which CSplitterFrame::FitPanes tries to
// leave it. With characters 8 wide, a bar of 17 and a frame of 1 it is 320 + 17 + 2 = 339.
int CTarvikListView::UsableWidth() {
    const std::unique_ptr<platform::DeviceContext> dc = CreateClientDC();
    return kUsableColumns * RowMetrics(*dc).aveCharWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

// Both conditions matter: the screen may be painted while a print font exists, and it must then
// still use the screen font.
const platform::FontDesc& CTarvikListView::RowFont(const platform::DeviceContext& dc) const {
    return dc.IsPrinting() && m_fontPrint ? *m_fontPrint : m_fontScreen;
}

// Selects the row font just for the measurement and puts the previous one back, so callers can use
// it in the middle of drawing.
platform::TextMetrics CTarvikListView::RowMetrics(platform::DeviceContext& dc) const {
    const platform::FontDesc previous = dc.SelectFont(RowFont(dc));
    const platform::TextMetrics tm = dc.GetTextMetrics();
    dc.SelectFont(previous);
    return tm;
}

// Both sizes come from the row font that suits dc, so the same code gives pixels on screen and
// printer dots on paper.
void CTarvikListView::MeasureRow(platform::DeviceContext& dc, int& cxRow, int& cyRow) {
    const platform::TextMetrics tm = RowMetrics(dc);
    cxRow = kRowColumns * tm.aveCharWidth;
    cyRow = tm.height;
}

// On screen the row sets its own font and colours and restores them. When printing it uses the
// font OnPrint has selected and draws text alone, so the current row is not highlighted on paper.
void CTarvikListView::DrawRow(platform::DeviceContext& dc, int nRow, int y, bool bCurrent) {
    const bool onScreen = !dc.IsPrinting();
    platform::FontDesc previousFont;
    platform::ColorRef previousBk = 0, previousText = 0;
    if (onScreen) {
        previousFont = dc.SelectFont(m_fontScreen);
        const platform::ColorRef back =
            dc.GetSysColor(bCurrent ? platform::SysColor::Highlight : platform::SysColor::Window);
        previousBk = dc.SetBkColor(back);
        if (bCurrent) previousText = dc.SetTextColor(dc.GetSysColor(platform::SysColor::HighlightText));
        const platform::Rect clip = dc.GetClipBox();
        // The fill spans the whole clip width and not just the text, so the highlight reaches the
        // right edge and older, longer text is wiped out.
        dc.FillRect({clip.left, y, clip.right, y + RowHeight()}, platform::SolidBrush(back));
    }

    // A row without an item gets its background and no text.
    if (nRow >= 0 && nRow < m_pDocument->GetShownCount()) {
        const CTarvikItem& item = *m_pDocument->GetShownItem(nRow);
        // Measured after the font is selected, because the columns are multiples of this width:
        // with 8 per character the task starts at 27 * 8 = 216.
        const int aveW = dc.GetTextMetrics().aveCharWidth;
        const int x0 = onScreen ? 0 : BlockLeft(dc, aveW);
        for (const auto& [column, text] : RowCells(item)) dc.TextOut(x0 + column * aveW, y, text);
    }

    if (onScreen) {
        dc.SelectFont(previousFont);
        dc.SetBkColor(previousBk);
        // The old text colour was saved only for the current row, so it may be put back only under
        // the same condition.
        if (bCurrent) dc.SetTextColor(previousText);
    }
}

std::string CTarvikListView::GetRowText(int nRow) const {
    if (nRow < 0 || nRow >= m_pDocument->GetShownCount()) return {};
    // The fields one space apart, without the padding that lines them up in columns.
    std::string text;
    for (const auto& [column, cell] : RowCells(*m_pDocument->GetShownItem(nRow))) {
        const size_t first = cell.find_first_not_of(' ');
        // A cell of nothing but blanks is skipped, so it adds no doubled space.
        if (first == std::string::npos) continue;
        if (!text.empty()) text += ' ';
        // Since a non-blank character was found, the search from the end finds one too. For "
        // High " the first is 2 and the last 5, so 5 - 2 + 1 = 4 characters are taken.
        text.append(cell, first, cell.find_last_not_of(' ') - first + 1);
    }
    return text;
}

bool CTarvikListView::IsRowChecked(int nRow) const {
    // The range tests come first and stop the evaluation, so GetShownItem is not called with a row
    // that does not exist.
    return nRow >= 0 && nRow < m_pDocument->GetShownCount() && m_pDocument->GetShownItem(nRow)->m_bCompleted;
}

// Says in words what the "+" in the note column shows to the eye; RowAccessible passes it on as
// the item's description.
std::string CTarvikListView::GetRowDescription(int nRow) const {
    const bool note = nRow >= 0 && nRow < m_pDocument->GetShownCount() && !m_pDocument->GetShownItem(nRow)->m_strNote.empty();
    return note ? "has a note" : "";
}

void CTarvikListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt reports a double click of any button; only the left one toggles.
    if (event->button() != Qt::LeftButton) return;
    // The row under the pointer must become current first, because the toggle works on the
    // document's current item.
    SelectRowAt(event->position().toPoint());
    if (CTarvikItem* item = m_pDocument->GetCurrentItem()) item->m_bCompleted = item->m_bCompleted ? 0 : 1;
    m_pDocument->SetModifiedFlag();
    m_pDocument->NotifyCurrentItem();
}

// Printing: a 10-point fixed-pitch font, a header band of eight lines and a footer of six.

void CTarvikListView::OnBeginPrinting(platform::DeviceContext& dc, platform::PrintInfo& info) {
    // Must be set before the base class call, so that any row or band height it asks for is
    // measured in the print font. At 600 dots per inch the height is 600 * 10 / 72 = 83.
    m_fontPrint = platform::FontDesc{"Courier New", -(dc.GetDeviceCaps(platform::DeviceCap::LogPixelsY) * 10 / 72),
                                     400, false, false, platform::Pitch::Fixed};
    CRowView::OnBeginPrinting(dc, info);
}

void CTarvikListView::OnPrint(platform::DeviceContext& dc, platform::PrintInfo& info) {
    // The font stays selected for the whole page: DrawRow, PrintPageHeader and PrintPageFooter
    // draw and measure with whatever font dc holds.
    const platform::FontDesc previous = dc.SelectFont(RowFont(dc));
    CRowView::OnPrint(dc, info);
    dc.SelectFont(previous);
}

// RowFont falls back to the screen font from here on.
void CTarvikListView::OnEndPrinting(platform::DeviceContext&, platform::PrintInfo&) { m_fontPrint.reset(); }

const platform::Document& CTarvikListView::GetPrintedDocument() const { return *m_pDocument; }

// Eight text lines, measured in the font that prints them, so the band grows with the printer's
// resolution and still holds the title and headings.
int CTarvikListView::GetPageHeaderHeight(platform::DeviceContext& dc) { return kHeaderLines * RowMetrics(dc).height; }
int CTarvikListView::GetPageFooterHeight(platform::DeviceContext& dc) { return kFooterLines * RowMetrics(dc).height; }

void CTarvikListView::PrintPageHeader(platform::DeviceContext& dc, platform::PrintInfo&) {
    const int pageWidth = dc.GetDeviceCaps(platform::DeviceCap::HorzRes);
    const platform::TextMetrics tm = dc.GetTextMetrics();
    const int h = tm.height, w = tm.aveCharWidth;
    const std::string title = platform::LoadString(IDS_APP_TITLE) + " - " + m_pDocument->GetTitle();
    // A title wider than the page starts at the page's left edge rather than outside it.
    dc.TextOut(std::max(0, (pageWidth - TextLength(title) * w) / 2), kTitleLine * h, title);

    // The same left edge and column constants as in DrawRow, so each heading stands over its
    // field; change them together.
    const int left = BlockLeft(dc, w);
    const int y = kHeadingLine * h;
    dc.TextOut(left + kCompletedColumn * w, y, platform::LoadString(IDS_HEADING_COMPLETED));
    dc.TextOut(left + kNoteColumn * w, y, platform::LoadString(IDS_HEADING_NOTE));
    dc.TextOut(left + kDateColumn * w, y, platform::LoadString(IDS_HEADING_DATE));
    dc.TextOut(left + kPriorityColumn * w, y, platform::LoadString(IDS_HEADING_PRIORITY));
    dc.TextOut(left + kTaskColumn * w, y, platform::LoadString(IDS_HEADING_TASK));
}

void CTarvikListView::PrintPageFooter(platform::DeviceContext& dc, platform::PrintInfo& info) {
    const int pageHeight = dc.GetDeviceCaps(platform::DeviceCap::VertRes);
    const int pageWidth = dc.GetDeviceCaps(platform::DeviceCap::HorzRes);
    const platform::TextMetrics tm = dc.GetTextMetrics();
    // The total comes from GetMaxPage, so the page count must be set before the first footer is
    // printed.
    const std::string text = platform::FormatString(IDS_PAGE_NUMBER, std::to_string(info.m_nCurPage),
                                                    std::to_string(info.GetMaxPage()));
    dc.TextOut((pageWidth - TextLength(text) * tm.aveCharWidth) / 2,
               pageHeight - kPageNumberLinesFromBottom * tm.height, text);
}
