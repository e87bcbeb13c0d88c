// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Auto Sort, Sort, Sort Options and Search: ordering and filtering on the user's demand.
// None of them marks the document modified.
#include "platform/core/wait_cursor.h"
#include "tarvik/model/document_dialogs.h"
#include "tarvik/model/low_resources.h"
#include "tarvik/model/report_exception.h"
#include "tarvik/model/tarvik_doc.h"

namespace {
// After the shown list was reordered or rebuilt: its first item is current and both views follow.
void ShowFromFirstItem(CTarvikDoc& doc) {
    // Set before the two notifications, so that a view that asks for the current item while it
    // updates gets the first one.
    doc.m_nCurrent = 0;
    doc.NotifyCurrentItem();
    doc.NotifyAllItems();
}
}  // namespace

// Callers take before ahead of their own change to m_bAutoSort or m_nSortKey. The arrangement
// holds these settings too, so one Undo brings back both the old order and the old setting.
void CTarvikDoc::SortAsStep(UndoArrangement before, std::string name) {
    if (CheckLowResources(true)) return;
    try {
        platform::WaitCursor wait;
        // Read before ShowFromFirstItem sets the index to 0; OnUndo returns to this place, clamped
        // to the restored list.
        const int16_t current = m_nCurrent;
        SortBothLists();
        // Recorded once the sort has succeeded, so a sort that throws leaves no step. The false
        // says that no item changed, and OnUndo then leaves the modified flag alone.
        RecordUndoStep(std::move(name), current, false, std::move(before));
        ShowFromFirstItem(*this);
    } catch (...) {
        m_nCurrent = 0;
        ReportException(std::current_exception());
    }
}

void CTarvikDoc::OnSort() { SortAsStep(CurrentArrangement(), "Sort"); }

void CTarvikDoc::OnAutoSort() {
    UndoArrangement before = CurrentArrangement();
    m_bAutoSort = m_bAutoSort == 0 ? 1 : 0;
    // Turning auto sort off keeps the present order and records no step; before is simply dropped.
    if (m_bAutoSort) SortAsStep(std::move(before), "Auto Sort");
}

void CTarvikDoc::OnSortOptions() {
    // The dialog works on a copy, so cancelling or an exception leaves m_nSortKey as it was.
    int16_t sortKey = m_nSortKey;
    try {
        if (!GetDocumentDialogs().AskSortOptions(sortKey)) return;
    } catch (...) {
        ReportException(std::current_exception());
        return;
    }
    UndoArrangement before = CurrentArrangement();
    m_nSortKey = sortKey;
    SortAsStep(std::move(before), "Sort Options");
}

void CTarvikDoc::OnSearch() {
    if (CheckLowResources(true)) return;
    try {
        SearchOptions options;
        options.m_bShowAll = m_bShowAll;
        options.m_strFindTask = m_strFindTask;
        options.m_strFindNote = m_strFindNote;
        options.m_nPriorityMask = static_cast<uint16_t>(m_nPriorityMask);
        options.m_bUrgent = (m_nPriorityMask & SHOW_URGENT) != 0;
        options.m_bImportant = (m_nPriorityMask & SHOW_IMPORTANT) != 0;
        options.m_bOptional = (m_nPriorityMask & SHOW_OPTIONAL) != 0;
        options.m_nDateMode = m_nDateMode;
        options.m_dateFrom = m_dateFrom;
        options.m_dateTo = m_dateTo;
        options.m_bCaseSensitive = m_bCaseSensitive;
        options.m_bWholeWord = m_bWholeWord;
        if (!GetDocumentDialogs().AskSearchOptions(options)) return;

        platform::WaitCursor wait;
        // Taken after the dialog was accepted but before the first criterion is overwritten, so
        // that Undo restores the old criteria with the old shown list.
        UndoArrangement before = CurrentArrangement();
        const int16_t current = m_nCurrent;
        m_bShowAll = options.m_bShowAll;
        m_strFindTask = options.m_strFindTask;
        m_strFindNote = options.m_strFindNote;
        m_nPriorityMask = static_cast<int16_t>(options.m_nPriorityMask);
        m_nDateMode = options.m_nDateMode;
        m_dateFrom = options.m_dateFrom;
        m_dateTo = options.m_dateTo;
        m_bCaseSensitive = options.m_bCaseSensitive;
        m_bWholeWord = options.m_bWholeWord;
        // Builds the shown list from the members set above, so it has to follow all of them.
        ApplyFilter();
        RecordUndoStep("Search", current, false, std::move(before));
        ShowFromFirstItem(*this);
    } catch (...) {
        m_nCurrent = 0;
        ReportException(std::current_exception());
    }
}

void CTarvikDoc::OnUpdateAutoSort(platform::CmdUI& ui) { ui.SetCheck(m_bAutoSort != 0); }

void CTarvikDoc::OnUpdateSort(platform::CmdUI& ui) { ui.Enable(m_bAutoSort == 0); }
