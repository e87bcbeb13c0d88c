// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The right-hand pane of a list window: one text row per shown item of the document, the
// current item highlighted; a double click toggles an item's completed mark.
#include "tarvik/views/row_view.h"

#include "platform/core/document.h"

#include <optional>

class CTarvikDoc;

class CTarvikListView : public CRowView, public platform::View {
    Q_OBJECT
public:
    // A row is this many average character widths wide.
    static constexpr int kRowColumns = 78;

    explicit CTarvikListView(CTarvikDoc& doc, QWidget* parent = nullptr);
    ~CTarvikListView() override;

    CTarvikDoc* GetDocument() const { return m_pDocument; }
    // Wide enough on screen for a row's date, priority and the start of its task.
    int UsableWidth();

    void OnUpdate(platform::View* sender, long lHint, platform::Object* pHint) override;
    void OnBeginPrinting(platform::DeviceContext& dc, platform::PrintInfo& info) override;
    void OnPrint(platform::DeviceContext& dc, platform::PrintInfo& info) override;
    void OnEndPrinting(platform::DeviceContext& dc, platform::PrintInfo& info) override;
    const platform::Document& GetPrintedDocument() const override;

    int GetPageHeaderHeight(platform::DeviceContext& dc) override;
    void MeasureRow(platform::DeviceContext& dc, int& cxRow, int& cyRow) override;
    int GetPageFooterHeight(platform::DeviceContext& dc) override;
    int GetCurrentRow() const override;
    int CountRows() const override;
    void PrintPageHeader(platform::DeviceContext& dc, platform::PrintInfo& info) override;
    void DrawRow(platform::DeviceContext& dc, int nRow, int y, bool bCurrent) override;
    void PrintPageFooter(platform::DeviceContext& dc, platform::PrintInfo& info) override;
    void MoveCurrentRow(bool bForward) override;
    void SetCurrentRow(int nRow) override;
    std::string GetRowText(int nRow) const override;
    bool IsRowChecked(int nRow) const override;
    std::string GetRowDescription(int nRow) const override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The font rows are drawn in on this device context.
    const platform::FontDesc& RowFont(const platform::DeviceContext& dc) const;
    // The text metrics of the row font on dc.
    platform::TextMetrics RowMetrics(platform::DeviceContext& dc) const;

    CTarvikDoc* m_pDocument;
    platform::FontDesc m_fontScreen;
    std::optional<platform::FontDesc> m_fontPrint;  // only while printing
};
