// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/row_view.h"

#include "tarvik/resources/tarvik_strings.h"
#include "tarvik/views/row_view_accessible.h"

#include "platform/core/string_table.h"
#include "platform/qt/painter_dc.h"
#include "platform/qt/widget_dc.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {
// Ties Qt scrolling, painting, keys and clicks to the row arithmetic in m_geometry. Painting, hit
// testing and RefreshRow first run OnPrepareDC on a fresh device context, so that its origin
// matches the scroll bars and the stored row size matches the device. A key or click that changes
// the current row goes to the derived class, which must call RefreshRow; that compares the row
// count and current row with those last shown, then scrolls, invalidates and notifies. Printing
// reuses OnDraw under a page's origin and clip, once OnBeginPrinting has set the rows per page.
platform::RowKey RowKeyOf(int key) {
    switch (key) {
        case Qt::Key_PageUp: return platform::RowKey::PageUp;
        case Qt::Key_PageDown: return platform::RowKey::PageDown;
        case Qt::Key_Home: return platform::RowKey::Home;
        case Qt::Key_End: return platform::RowKey::End;
        case Qt::Key_Up: return platform::RowKey::Up;
        case Qt::Key_Down: return platform::RowKey::Down;
        default: return platform::RowKey::Other;
    }
}
}  // namespace

CRowView::CRowView(QWidget* parent) : QAbstractScrollArea(parent), platform::PrintingView(static_cast<QWidget&>(*this)) {
    // The static local runs the comma expression once, when the first view is built, so later
    // views do not install the factory again.
    static const bool accessible = (QAccessible::installFactory(&RowViewAccessibleFactory), true);
    (void)accessible;
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Seeds the two values that RefreshRow compares against. The constructor cannot do this, because
// the derived overrides of CountRows and GetCurrentRow are not in place while the base is being
// built.
void CRowView::OnInitialUpdate() {
    m_nShownRowCount = CountRows();
    m_nShownCurrentRow = GetCurrentRow();
}

// The geometry keeps only the latest measurement, so measuring on a printer replaces the screen's
// row size until a screen context is prepared again.
void CRowView::RecalcRowMetrics(platform::DeviceContext& dc) {
    int cx = 0, cy = 0;
    MeasureRow(dc, cx, cy);
    m_geometry.SetRowSize(cx, cy);
}

void CRowView::OnPrepareDC(platform::DeviceContext& dc, const platform::PrintInfo*) {
    if (!dc.IsPrinting())
        dc.SetViewportOrg({-horizontalScrollBar()->value(), -verticalScrollBar()->value()});
    RecalcRowMetrics(dc);
}

void CRowView::GetRowsInRect(const platform::Rect& rect, int& nFirst, int& nLast, bool bPartial) const {
    const platform::RowRange range = m_geometry.GetRowsInRect(rect.top, rect.bottom, CountRows(), bPartial);
    nFirst = range.first;
    nLast = range.last;
}

// The context must have been through OnPrepareDC at the present scroll position, since LPtoDP
// converts by its origin; after a scroll it has to be prepared again.
platform::Rect CRowView::GetRowDeviceRect(platform::DeviceContext& dc, int nRow) const {
    // A screen's width would cover the window at any scroll position, but our client device is only
    // as wide as the viewport: the row's own width keeps a row scrolled sideways covered to the right.
    const int right = std::max(dc.GetDeviceCaps(platform::DeviceCap::HorzRes), m_geometry.RowWidth());
    const platform::Rect logical{0, GetRowTop(nRow), right, GetRowTop(nRow + 1)};
    return dc.LPtoDP(logical);
}

// Only a measurement is needed here, so the context is not prepared. Each range is the content
// less the client size: 1000 high in a client of 300 scrolls from 0 to 700, while content that
// fits gives 0 and the bar hides. A bar that comes or goes resizes the viewport, which brings
// viewportEvent back here.
void CRowView::ResetScrollSizes() {
    std::unique_ptr<platform::DeviceContext> dc = CreateClientDC();
    RecalcRowMetrics(*dc);
    const QSize client = viewport()->size();
    const platform::ScrollSizes sizes = m_geometry.ComputeScrollSizes(CountRows(), client.height());
    horizontalScrollBar()->setRange(0, std::max(sizes.totalWidth - client.width(), 0));
    horizontalScrollBar()->setPageStep(sizes.pageX);
    horizontalScrollBar()->setSingleStep(std::max(sizes.lineX, 1));
    verticalScrollBar()->setRange(0, std::max(sizes.totalHeight - client.height(), 0));
    verticalScrollBar()->setPageStep(sizes.pageY);
    verticalScrollBar()->setSingleStep(sizes.lineY);
}

void CRowView::OnDraw(platform::DeviceContext& dc) {
    const int count = CountRows();
    // With no rows, neither the current row nor the geometry is consulted.
    if (count == 0) return;
    const platform::Rect clip = dc.GetClipBox();
    const platform::PaintPlan plan = m_geometry.PlanPaint(clip.top, clip.bottom, count);
    const int current = GetCurrentRow();
    // The last row of the plan is included. Tops are logical coordinates, so the origin set on the
    // context does the scrolling or page placement.
    for (int row = plan.rows.first; row <= plan.rows.last; ++row) DrawRow(dc, row, GetRowTop(row), row == current);
    if (plan.warningRow) dc.TextOut(0, GetRowTop(*plan.warningRow), platform::LoadString(IDS_ROW_LIMIT_EXCEEDED));
}

void CRowView::RefreshRow(int nRow) {
    const int count = CountRows();
    // The scroll ranges are updated before any scrolling because setValue clamps to them: a row
    // just added below the old end could not be reached otherwise.
    if (count != m_nShownRowCount) {
        ResetScrollSizes();
        m_nShownRowCount = count;
        NotifyRowsChanged(*this);
    }
    std::unique_ptr<platform::DeviceContext> dc = CreateClientDC();
    OnPrepareDC(*dc);
    // An empty list asks for rows that do not exist; there is nothing to bring into sight.
    if (nRow >= 0 && nRow < count) {
        const int viewTop = verticalScrollBar()->value();
        if (const auto target = m_geometry.ScrollTargetFor(nRow, viewTop, viewport()->height(), count)) {
            // Bringing a row into sight also returns the view to its left edge.
            ScrollToDevicePosition(0, *target);
            // The scroll moved the origin; without preparing again, the rectangle below would be
            // the row's old place.
            OnPrepareDC(*dc);
        }
        InvalidateDeviceRect(GetRowDeviceRect(*dc, nRow));
        NotifyRowTextChanged(*this, nRow);
    }
    const int current = GetCurrentRow();
    // nRow is expected to be the new current row and is already invalidated, so only the row that
    // loses the mark is added. The old number is overwritten last, because the repaint and the
    // notice both need it.
    if (current != m_nShownCurrentRow) {
        InvalidateDeviceRect(GetRowDeviceRect(*dc, m_nShownCurrentRow));
        NotifyCurrentRowChanged(*this, m_nShownCurrentRow, current);
        m_nShownCurrentRow = current;
    }
}

// The remembered count and current row stay as they are, so the next RefreshRow still sees a
// changed count and resets the scroll ranges.
void CRowView::RefreshAllRows() {
    viewport()->update();
    NotifyRowsChanged(*this);
}

// GetMaxRows acts as the highest row number that is painted, hence the one added: with a maximum
// of 1000, a list of 5000 rows shows 1001 and a list of 300 shows 300.
int CRowView::CountShownRows() const { return std::min(CountRows(), GetMaxRows() + 1); }

std::unique_ptr<platform::DeviceContext> CRowView::CreateClientDC() {
    return std::make_unique<platform::WidgetDC>(*viewport());
}

void CRowView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // Each rectangle of the update region on its own, so far-apart rows do not drag in the rows between.
    for (const QRect& rect : event->region()) {
        platform::PainterDC dc(painter, false, rect, viewport()->palette());
        OnPrepareDC(dc);
        OnDraw(dc);
    }
}

// Going through the scroll bars clamps the position to their ranges and lets Qt call
// scrollContentsBy for the actual movement.
void CRowView::ScrollToDevicePosition(int x, int y) {
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void CRowView::InvalidateDeviceRect(const platform::Rect& rect) {
    viewport()->update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

// Must run before OnPrint, which finds each page's first row from m_nRowsPerPage. The rows are
// measured on the printer first, because Paginate works from the stored row height.
void CRowView::OnBeginPrinting(platform::DeviceContext& dc, platform::PrintInfo& info) {
    const int pageHeight = dc.GetDeviceCaps(platform::DeviceCap::VertRes);
    RecalcRowMetrics(dc);
    const platform::PrintPagination pages =
        m_geometry.Paginate(pageHeight, GetPageHeaderHeight(dc), GetPageFooterHeight(dc), CountRows());
    m_nRowsPerPage = pages.rowsPerPage;
    info.SetMaxPage(pages.pageCount);
    info.m_nCurPage = 1;
}

void CRowView::OnPrint(platform::DeviceContext& dc, platform::PrintInfo& info) {
    // Header and footer come before the origin is moved and the clip narrowed, so they draw in
    // page coordinates.
    PrintPageHeader(dc, info);
    PrintPageFooter(dc, info);
    const int top = m_geometry.PageTop(info.m_nCurPage, m_nRowsPerPage);
    // If the page's rows start at logical 3000 and the header is 200 high, the origin becomes
    // -2800 and the first row lands at 200, just below the header.
    dc.SetViewportOrg({0, GetPageHeaderHeight(dc) - top});
    // The clip is in logical coordinates, so it follows the origin. It holds exactly one page of
    // rows, and OnDraw plans its rows from it.
    dc.IntersectClipRect({0, top, dc.GetDeviceCaps(platform::DeviceCap::HorzRes),
                          top + m_geometry.RowHeight() * m_nRowsPerPage});
    OnDraw(dc);
}

bool CRowView::viewportEvent(QEvent* event) {
    // The viewport, not the whole area: a scroll bar coming or going changes the client height.
    if (event->type() == QEvent::Resize) ResetScrollSizes();
    return QAbstractScrollArea::viewportEvent(event);
}

// Shifts the pixels already shown, so that only the uncovered strip needs painting.
void CRowView::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

void CRowView::keyPressEvent(QKeyEvent* event) {
    // With Alt held the keys belong to the menus and accelerators.
    if (event->modifiers() & Qt::AltModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Page actions move just the scroll bar and leave the current row alone; the row actions rely
    // on the derived class to repaint through RefreshRow.
    const platform::RowKeyAction action = platform::RowViewGeometry::ActionForKey(RowKeyOf(event->key()), CountRows());
    switch (action.kind) {
        case platform::RowKeyAction::ScrollPageUp:
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case platform::RowKeyAction::ScrollPageDown:
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case platform::RowKeyAction::SetCurrent: SetCurrentRow(action.row); break;
        case platform::RowKeyAction::MovePrevious: MoveCurrentRow(false); break;
        case platform::RowKeyAction::MoveNext: MoveCurrentRow(true); break;
        // QWidget is called rather than the scroll area, which would use arrow keys for scrolling;
        // an ignored key goes on to the parent.
        case platform::RowKeyAction::Default: QWidget::keyPressEvent(event); break;
    }
}

std::optional<int> CRowView::RowAtPoint(const QPoint& viewportPoint) {
    std::unique_ptr<platform::DeviceContext> dc = CreateClientDC();
    OnPrepareDC(*dc);
    // A click at y 30 with the bar at 120 is looked up at logical y 150. The x position plays no
    // part.
    const platform::Point logical = dc->DPtoLP(platform::Point{viewportPoint.x(), viewportPoint.y()});
    return m_geometry.RowAt(logical.y, CountRows());
}

void CRowView::SelectRowAt(const QPoint& viewportPoint) {
    if (const auto row = RowAtPoint(viewportPoint)) SetCurrentRow(*row);
}

void CRowView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // After the view's own focus notice, which the platform sends once this returns.
    QMetaObject::invokeMethod(this, [this] { NotifyCurrentRowFocused(*this); }, Qt::QueuedConnection);
}

void CRowView::mousePressEvent(QMouseEvent* event) {
    // Qt passes the viewport's mouse events here with positions already relative to the viewport.
    if (event->button() == Qt::LeftButton) SelectRowAt(event->position().toPoint());
}
