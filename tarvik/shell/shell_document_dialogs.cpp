// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/shell_document_dialogs.h"

#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/search_options_dialog.h"
#include "tarvik/shell/sort_options_dialog.h"

namespace tarvik {

// Runs the two option dialogs on behalf of a document. Each method copies the caller's values into
// a fresh dialog, runs it modally, and copies the results back only after OK. On any other result
// it returns false and leaves the caller's values as they were.
bool ShellDocumentDialogs::AskSortOptions(int16_t& nSortKey) {
    CSortOptionsDialog dialog;
    dialog.m_nSortKey = nSortKey;
    if (dialog.DoModal() != IDOK) return false;
    nSortKey = dialog.m_nSortKey;
    return true;
}

bool ShellDocumentDialogs::AskSearchOptions(SearchOptions& options) {
    CSearchOptionsDialog dialog;
    dialog.m_bShowAll = options.m_bShowAll;
    dialog.m_strFindTask = options.m_strFindTask;
    dialog.m_strFindNote = options.m_strFindNote;
    // The dialog never builds the mask from the three flags; it only sets or clears the bit of the
    // box just clicked. Mask and flags must therefore go in matching: with Urgent and Important
    // on, the mask is 3, and clearing Urgent leaves 2.
    dialog.m_nPriorityMask = options.m_nPriorityMask;
    dialog.m_bUrgent = options.m_bUrgent;
    dialog.m_bImportant = options.m_bImportant;
    dialog.m_bOptional = options.m_bOptional;
    dialog.m_nDateMode = options.m_nDateMode;
    dialog.m_dateFrom = options.m_dateFrom;
    dialog.m_dateTo = options.m_dateTo;
    dialog.m_bCaseSensitive = options.m_bCaseSensitive;
    dialog.m_bWholeWord = options.m_bWholeWord;
    if (dialog.DoModal() != IDOK) return false;
    // The mask is what counts; the flags come back only to stay in step with it.
    options.m_bShowAll = dialog.m_bShowAll;
    options.m_strFindTask = dialog.m_strFindTask;
    options.m_strFindNote = dialog.m_strFindNote;
    options.m_nPriorityMask = dialog.m_nPriorityMask;
    options.m_bUrgent = dialog.m_bUrgent;
    options.m_bImportant = dialog.m_bImportant;
    options.m_bOptional = dialog.m_bOptional;
    options.m_nDateMode = dialog.m_nDateMode;
    options.m_dateFrom = dialog.m_dateFrom;
    options.m_dateTo = dialog.m_dateTo;
    options.m_bCaseSensitive = dialog.m_bCaseSensitive;
    options.m_bWholeWord = dialog.m_bWholeWord;
    return true;
}

}  // namespace tarvik
