// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The dialogs that the document's Sort Options and Search commands open. The shell installs the
// real ones; tests install scripted answers; with none installed every dialog is cancelled.
#include <cstdint>
#include <string>

#include "tarvik/model/packed_date.h"

// The search criteria as the search options dialog edits them. The three priority flags are
// filled from the mask going in; coming back, the mask is what counts.
struct SearchOptions {
    int16_t m_bShowAll = 1;
    std::string m_strFindTask;
    std::string m_strFindNote;
    uint16_t m_nPriorityMask = 7;
    int16_t m_bUrgent = 0;
    int16_t m_bImportant = 0;
    int16_t m_bOptional = 0;
    int16_t m_nDateMode = 3;
    PackedDate m_dateFrom = DATE_UNSET;
    PackedDate m_dateTo = DATE_UNSET;
    int16_t m_bCaseSensitive = 0;
    int16_t m_bWholeWord = 0;
};

class DocumentDialogs {
public:
    virtual ~DocumentDialogs() = default;
    // Each runs its dialog modally with no parent, starting from the values given. True for OK,
    // with the values as the user left them; false for Cancel, with the values untouched.
    // A failure (out of memory, for one) is thrown.
    virtual bool AskSortOptions(int16_t& nSortKey) = 0;
    virtual bool AskSearchOptions(SearchOptions& options) = 0;
};

void SetDocumentDialogs(DocumentDialogs* dialogs);
// The installed dialogs; without any, each question is answered with Cancel.
DocumentDialogs& GetDocumentDialogs();
