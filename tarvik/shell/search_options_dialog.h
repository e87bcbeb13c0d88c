// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Edits a list's search criteria. It keeps itself valid while the user types: a change that makes
// a field invalid is refused with its message and undone, all three priorities cannot be turned
// off, Show All greys the criteria out, and OK refuses a range that starts after it ends.
#include <cstdint>
#include <string>

#include "tarvik/model/packed_date.h"
#include "tarvik/shell/modal_dialog.h"

namespace tarvik {

class CSearchOptionsDialog : public ModalDialog {
public:
    explicit CSearchOptionsDialog(QWidget* parent = nullptr);

    int16_t m_bShowAll = 1;
    std::string m_strFindTask;
    std::string m_strFindNote;
    int16_t m_bImportant = 0;
    int16_t m_bOptional = 0;
    int16_t m_bUrgent = 0;
    int16_t m_nDateMode = -1;  // 0 today, 1 this week, 2 this month, 3 the range
    PackedDate m_dateFrom = DATE_UNSET;
    PackedDate m_dateTo = DATE_UNSET;
    int16_t m_bCaseSensitive = 0;
    int16_t m_bWholeWord = 0;
    // The last valid texts and dates, put back when a change makes the dialog invalid.
    std::string m_strLastTask;
    std::string m_strLastNote;
    // The caller sets the mask with the three flags; it is the mask that the caller takes back.
    uint16_t m_nPriorityMask = 0;  // 1 Urgent, 2 Important, 4 Optional
    PackedDate m_lastFrom = DATE_UNSET;
    PackedDate m_lastTo = DATE_UNSET;

protected:
    void DoDataExchange(platform::DataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnShowAll();
    void OnUrgent();
    void OnImportant();
    void OnOptional();
    void OnPriority(uint16_t bit, int16_t& flag);
    void OnFieldChange();
    void SaveLastValid();
    void RestoreLastValid();

    // Where the user was typing, so that an undone keystroke leaves the caret there.
    void NoteTypingIn(int id);
    void PutCaretBack();
    int m_nTypingField = 0;
    int m_nCharsAfterCaret = 0;
};

}  // namespace tarvik
