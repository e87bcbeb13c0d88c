// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The left-hand pane of a list window: the current item in the form of template 102. Every
// accepted keystroke or click is stored into the item at once; there is no OK step.
#include "tarvik/model/packed_date.h"

#include "platform/core/document.h"
#include "platform/qt/data_exchange.h"
#include "platform/qt/printing_view.h"

#include <QPointer>
#include <QScrollArea>
#include <optional>
#include <string>

class CTarvikDoc;
class CTarvikItem;

class CTarvikItemView : public QScrollArea,
                        public platform::View,
                        public platform::ExchangeWindow,
                        public platform::PrintingView {
    Q_OBJECT
public:
    explicit CTarvikItemView(CTarvikDoc& doc, QWidget* parent = nullptr);
    ~CTarvikItemView() override;

    CTarvikDoc* GetDocument() const { return m_pDocument; }

    // Fills the controls from the start values, then loads the current item.
    void OnInitialUpdate();
    void DoDataExchange(platform::DataExchange* pDX) override;
    void OnUpdate(platform::View* sender, long lHint, platform::Object* pHint) override;
    // Any field's change notification: checks the form and stores what differs into the item.
    void OnFieldChanged();

    // Printing: one page, the form's controls drawn again in a 10-point font.
    void OnBeginPrinting(platform::DeviceContext& dc, platform::PrintInfo& info) override;
    void OnPrint(platform::DeviceContext& dc, platform::PrintInfo& info) override;
    void OnEndPrinting(platform::DeviceContext& dc, platform::PrintInfo& info) override;
    const platform::Document& GetPrintedDocument() const override;
    void RenderControls(platform::DeviceContext& dc);

    // The buffer between the controls and the item.
    PackedDate m_date = DATE_UNSET;
    std::string m_strTask;
    std::string m_strNote;
    int m_nPriority = -1;

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab go round the form's fields and never leave the pane.
    bool focusNextPrevChild(bool next) override;

private:
    // Stores the members that differ from the item; true when the sort key's field changed.
    bool StoreChanges(CTarvikItem& item, bool& changed);

    CTarvikDoc* m_pDocument;
    QPointer<QWidget> m_pLastFocus;
    platform::FontDesc m_fontMeasure;  // the form's font cell on screen, for scaling it to paper
    std::optional<platform::FontDesc> m_fontPrint;  // only while printing
};
