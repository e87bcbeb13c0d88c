// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/tarvik_item_view.h"

#include "tarvik/model/low_resources.h"
#include "tarvik/model/report_exception.h"
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/accelerators.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/dialog_templates.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/views/date_exchange.h"

#include "platform/qt/control_access.h"
#include "platform/qt/control_facts.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/field_undo_keys.h"
#include "platform/qt/fonts.h"
#include "platform/qt/widget_dc.h"

#include <QApplication>
#include <QFocusEvent>

namespace {
// Shows the document's current item in a scrolling form and writes each accepted change straight
// back. Data passes through the public members: OnUpdate copies the item into them and
// UpdateData(false) fills the controls, while OnFieldChanged reads the controls with
// UpdateData(true) and StoreChanges copies what differs into the item. The document is then told,
// so that undo, the modified flag, the sort order and the other views follow. Printing draws the
// same controls again, scaled from a font measured on screen.
constexpr int kMaxTaskChars = 50;
constexpr int kMaxNoteChars = 500;

QWidget* MakeForm() {
    auto* form = new QWidget;
    form->setObjectName("IDD_ITEM_FORM");
    platform::BuildControls(tarvik::GetDialogTemplate(IDD_ITEM_FORM), *form);
    return form;
}
}  // namespace

// The form is made while the bases are initialised, because ExchangeWindow needs it by reference;
// setWidget later makes the scroll area its owner. The view joins the document last, when the
// controls and their notifications are in place.
CTarvikItemView::CTarvikItemView(CTarvikDoc& doc, QWidget* parent)
    : QScrollArea(parent),
      platform::ExchangeWindow(*MakeForm()),
      platform::PrintingView(static_cast<QWidget&>(*this)),
      m_pDocument(&doc) {
    setObjectName("CTarvikItemView");
    // Grown with the form, so that the printed form keeps its size whatever the desktop's font.
    m_fontMeasure = platform::ScaledForDesktop(platform::FontDesc{
        "MS Sans Serif", -(platform::WidgetDC(*this).GetDeviceCaps(platform::DeviceCap::LogPixelsY) * 8 / 72), 700,
        false, false, platform::Pitch::Variable});
    // The form keeps its dialog-unit size; the pane scrolls when it is smaller.
    setWidgetResizable(false);
    // From here the scroll area owns the form and deletes it.
    setWidget(&Form());
    setFocusPolicy(Qt::StrongFocus);
    NameDateFields(Form(), IDC_MONTH);
    platform::KeepUndoKeysInFields(Form(), tarvik::KeyTextsOf(ID_EDIT_UNDO));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus that leaves the form does not clear the memory; focusInEvent needs it to return to
        // the same field.
        if (now && Form().isAncestorOf(now)) m_pLastFocus = now;
    });
    using platform::Notification;
    for (int id : {IDC_MONTH, IDC_DAY, IDC_YEAR}) OnNotify(id, Notification::Change, [this] { OnFieldChanged(); });
    for (int id : {IDC_IMPORTANT, IDC_OPTIONAL, IDC_URGENT})
        OnNotify(id, Notification::Clicked, [this] { OnFieldChanged(); });
    for (int id : {IDC_TASK, IDC_NOTE}) OnNotify(id, Notification::Change, [this] { OnFieldChanged(); });
    doc.AddView(this);
}

// The document is used here, so it must outlive the view.
CTarvikItemView::~CTarvikItemView() { m_pDocument->RemoveView(this); }

void CTarvikItemView::focusInEvent(QFocusEvent* event) {
    // Activating the form puts the caret back where the user left it, or into the first field.
    QWidget* target = m_pLastFocus ? m_pLastFocus.data() : platform::FindControl(Form(), IDC_MONTH);
    target->setFocus(event->reason());
}

bool CTarvikItemView::focusNextPrevChild(bool next) {
    QWidget* from = QApplication::focusWidget();
    // With the focus outside the form the normal order applies.
    if (!from || !Form().isAncestorOf(from)) return QScrollArea::focusNextPrevChild(next);
    // The focus chain runs through the whole window and is circular, so widgets outside the form
    // are stepped over and the walk ends when it is back at the start.
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // Visibility is tested relative to the form, so a field that is scrolled out of sight
        // still counts; ensureWidgetVisible then brings it into view.
        if (Form().isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&Form())) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            ensureWidgetVisible(w);
            return true;
        }
    }
    // Reached when no other field can take the focus. True tells Qt the key is dealt with, which
    // keeps the focus in the pane.
    return true;
}

void CTarvikItemView::OnInitialUpdate() {
    // Without a current item OnUpdate returns early, and this fill is what the form shows.
    UpdateData(false);
    OnUpdate(nullptr, 0, nullptr);
}

// Serves both directions, controls to members and back, as pDX decides. Each check follows
// directly on the exchange of its own field, so that a refusal concerns the field just handled.
void CTarvikItemView::DoDataExchange(platform::DataExchange* pDX) {
    DDX_Date(pDX, IDC_MONTH, m_date);
    DDV_Date(pDX, m_date);
    platform::DDX_Text(pDX, IDC_TASK, m_strTask);
    platform::DDV_MaxChars(pDX, m_strTask, kMaxTaskChars);
    platform::DDX_TextIfChanged(pDX, IDC_NOTE, m_strNote);
    platform::DDV_MaxChars(pDX, m_strNote, kMaxNoteChars);
    platform::DDX_Radio(pDX, IDC_URGENT, m_nPriority);
}

void CTarvikItemView::OnUpdate(platform::View*, long, platform::Object*) {
    const CTarvikItem* item = m_pDocument->GetCurrentItem();
    // With no current item the fields keep what they show.
    if (!item) return;
    m_date = item->m_date;
    m_strTask = item->m_strTask;
    m_strNote = item->m_strNote;
    m_nPriority = item->m_nPriority;
    UpdateData(false);
}

// The caller must set changed to false beforehand, since it is only ever set to true here. With
// the list sorted by date, a new priority sets changed but returns false, while a new date does
// both. The note is no sort key and so cannot ask for a new order.
bool CTarvikItemView::StoreChanges(CTarvikItem& item, bool& changed) {
    const int sortKey = m_pDocument->GetSortKey();
    bool resort = false;
    if (m_date != item.m_date) {
        item.m_date = m_date;
        changed = true;
        resort |= sortKey == SORT_BY_DATE;
    }
    if (item.m_strTask != std::string_view(m_strTask)) {
        item.m_strTask = m_strTask;
        changed = true;
        resort |= sortKey == SORT_BY_TASK;
    }
    if (item.m_strNote != std::string_view(m_strNote)) {
        item.m_strNote = m_strNote;
        changed = true;
    }
    if (m_nPriority != item.m_nPriority) {
        // Priority goes through the item's setter, unlike the other fields, which are assigned
        // directly.
        item.SetPriority(m_nPriority);
        changed = true;
        resort |= sortKey == SORT_BY_PRIORITY;
    }
    return resort;
}

void CTarvikItemView::OnFieldChanged() {
    if (!UpdateData(true)) {
        // The refused entry is undone: every field shows the stored item again.
        OnUpdate(nullptr, 0, nullptr);
        return;
    }
    CTarvikItem* item = m_pDocument->GetCurrentItem();
    if (!item) return;
    CheckLowResources(true);  // a warning only: the change goes ahead
    try {
        bool changed = false;
        // The copy must be taken before StoreChanges overwrites the item, as RecordItemEdit needs
        // the old state beside the new one.
        const CTarvikItem before = *item;
        const bool resort = StoreChanges(*item, changed);
        // A notification that leaves the members equal to the item ends here, without an undo
        // record or a modified flag.
        if (!changed) return;
        m_pDocument->RecordItemEdit(*item, before);
        m_pDocument->SetModifiedFlag();
        if (m_pDocument->IsAutoSort() && resort) {
            // The item is put in its new place before anyone is notified, so the views read the
            // final order. Moving it can shift other rows too, hence the update of all views in
            // addition to the current item's.
            m_pDocument->ResortCurrentItem();
            m_pDocument->NotifyCurrentItem();
            m_pDocument->UpdateAllViews(this, 0, nullptr);
        } else {
            m_pDocument->NotifyCurrentItem();
        }
    } catch (...) {
        ReportException(std::current_exception());
    }
}

void CTarvikItemView::OnBeginPrinting(platform::DeviceContext& dc, platform::PrintInfo& info) {
    // Multiplying first keeps the integer division useful: at 600 dots per inch 600 * 10 / 72 is
    // 83, while 10 / 72 alone would be 0.
    m_fontPrint = platform::FontDesc{"Arial", -(dc.GetDeviceCaps(platform::DeviceCap::LogPixelsY) * 10 / 72), 400,
                                     false, false, platform::Pitch::Variable};
    info.SetMaxPage(1);
    info.m_nCurPage = 1;
}

void CTarvikItemView::OnPrint(platform::DeviceContext& dc, platform::PrintInfo&) {
    // Without a print font the context's own font is selected again, so the drawing below works
    // either way.
    const platform::FontDesc previous = dc.SelectFont(m_fontPrint.value_or(dc.GetFont()));
    RenderControls(dc);
    dc.SelectFont(previous);
}

// Drops the font, whose height was computed for this one printer's resolution.
void CTarvikItemView::OnEndPrinting(platform::DeviceContext&, platform::PrintInfo&) { m_fontPrint.reset(); }

const platform::Document& CTarvikItemView::GetPrintedDocument() const { return *m_pDocument; }

void CTarvikItemView::RenderControls(platform::DeviceContext& dc) {
    // The character cell is measured on a screen context even when dc is a printer, because the
    // controls' positions are in screen pixels; the cell tells the drawing how to scale them to
    // dc.
    platform::WidgetDC screen(*this);
    screen.SelectFont(m_fontMeasure);
    const platform::TextMetrics tm = screen.GetTextMetrics();
    platform::RenderControls(dc, platform::FormControlFacts(Form()), {tm.aveCharWidth, tm.height});
}
