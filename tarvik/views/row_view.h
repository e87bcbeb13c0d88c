// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A scrolling view of equal-height rows with one current row. It owns geometry, scrolling,
// painting only the rows in the clip box, keys and clicks, and printing page by page; the
// derived class supplies the rows and decides which one is current.
#include "platform/core/device_context.h"
#include "platform/core/print_info.h"
#include "platform/core/row_view_geometry.h"
#include "platform/qt/printing_view.h"

#include <QAbstractScrollArea>
#include <memory>
#include <optional>
#include <string>

class CRowView : public QAbstractScrollArea, public platform::PrintingView {
    Q_OBJECT
public:
    explicit CRowView(QWidget* parent = nullptr);

    virtual void OnInitialUpdate();
    virtual void OnDraw(platform::DeviceContext& dc);
    // On screen shifts the origin by the scroll position; on paper leaves it. Then measures rows.
    void OnPrepareDC(platform::DeviceContext& dc, const platform::PrintInfo* info = nullptr) override;
    void OnBeginPrinting(platform::DeviceContext& dc, platform::PrintInfo& info) override;
    void OnPrint(platform::DeviceContext& dc, platform::PrintInfo& info) override;

    // Brings nRow into sight and repaints it and the row that was current before.
    virtual void RefreshRow(int nRow);
    // Repaints every row: any row's text, the row count and the current row may have changed.
    void RefreshAllRows();

    virtual int GetPageHeaderHeight(platform::DeviceContext& dc) = 0;
    virtual void MeasureRow(platform::DeviceContext& dc, int& cxRow, int& cyRow) = 0;
    virtual int GetPageFooterHeight(platform::DeviceContext& dc) = 0;
    virtual int GetCurrentRow() const = 0;
    virtual int CountRows() const = 0;
    virtual void PrintPageHeader(platform::DeviceContext& dc, platform::PrintInfo& info) = 0;
    virtual void DrawRow(platform::DeviceContext& dc, int nRow, int y, bool bCurrent) = 0;
    virtual void PrintPageFooter(platform::DeviceContext& dc, platform::PrintInfo& info) = 0;
    // Both must end in a RefreshRow of the new current row.
    virtual void MoveCurrentRow(bool bForward) = 0;
    virtual void SetCurrentRow(int nRow) = 0;
    // The row's texts as the screen shows them, for assistive tools; Windows-1252.
    virtual std::string GetRowText(int nRow) const = 0;
    // For assistive tools too: whether the row is checked (done), and what its marks say.
    virtual bool IsRowChecked(int) const { return false; }
    virtual std::string GetRowDescription(int) const { return {}; }

    void RecalcRowMetrics(platform::DeviceContext& dc);
    void ResetScrollSizes();
    platform::Rect GetRowDeviceRect(platform::DeviceContext& dc, int nRow) const;
    int GetRowTop(int nRow) const { return m_geometry.GetRowTop(nRow); }
    void GetRowsInRect(const platform::Rect& rect, int& nFirst, int& nLast, bool bPartial) const;
    int GetMaxRows() const { return m_geometry.GetMaxRows(); }

    // The rows that painting reaches: past the coordinate limit the warning line stands instead.
    int CountShownRows() const;
    // The row under a point of the viewport, or nothing below the last row.
    std::optional<int> RowAtPoint(const QPoint& viewportPoint);

    int RowsPerPage() const { return m_nRowsPerPage; }
    int RowHeight() const { return m_geometry.RowHeight(); }

protected:
    // A device context on the viewport for measuring and converting outside a paint; not prepared.
    std::unique_ptr<platform::DeviceContext> CreateClientDC();
    void InvalidateDeviceRect(const platform::Rect& rect);
    // The row under a point of the viewport becomes current; a point below the last row does nothing.
    void SelectRowAt(const QPoint& viewportPoint);

    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab leave the keyboard here: the active pane changes by Switch View, the pane
    // commands or a click.
    bool focusNextPrevChild(bool) override { return true; }
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ScrollToDevicePosition(int x, int y);

    platform::RowViewGeometry m_geometry;
    int m_nShownCurrentRow = 0;
    int m_nShownRowCount = 0;
    int m_nRowsPerPage = 1;
};
