// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/search_options_dialog.h"

#include <QLineEdit>

#include "platform/core/message_box.h"
#include "platform/qt/control_access.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/short_exchange.h"
#include "tarvik/views/date_exchange.h"

namespace tarvik {
namespace {
constexpr unsigned IDS_BAD_DATE_RANGE = 9;
constexpr unsigned IDS_NO_PRIORITIES = 18;
constexpr int kMaxFindChars = 20;

constexpr uint16_t kUrgentBit = 1, kImportantBit = 2, kOptionalBit = 4;

constexpr int kTypedFields[] = {IDC_FIND_TASK, IDC_FIND_NOTE, IDC_FROM_MONTH, IDC_FROM_DAY,
                                IDC_FROM_YEAR, IDC_TO_MONTH,  IDC_TO_DAY,     IDC_TO_YEAR};
constexpr int kPlainChoices[] = {IDC_TODAY,      IDC_THIS_WEEK,      IDC_THIS_MONTH,
                                 IDC_THIS_RANGE, IDC_CASE_SENSITIVE, IDC_WHOLE_WORD};
}  // namespace

CSearchOptionsDialog::CSearchOptionsDialog(QWidget* parent)
    : ModalDialog(IDD_SEARCH_OPTIONS, "dialog_search_options", parent) {
    NameDateFields(Form(), IDC_FROM_MONTH);
    NameDateFields(Form(), IDC_TO_MONTH);
    OnClicked(IDC_SHOW_ALL, [this] { OnShowAll(); });
    for (int id : kTypedFields) {
        OnNotify(id, platform::Notification::Change, [this, id] {
            NoteTypingIn(id);
            OnFieldChange();
        });
    }
    OnClicked(IDC_SEARCH_IMPORTANT, [this] { OnImportant(); });
    OnClicked(IDC_SEARCH_OPTIONAL, [this] { OnOptional(); });
    OnClicked(IDC_SEARCH_URGENT, [this] { OnUrgent(); });
    // Putting back a refused keystroke rewrites every control from its member, so the choices
    // that have no handler of their own keep their members in step; otherwise the undo would
    // also undo them.
    for (int id : kPlainChoices) OnClicked(id, [this] { UpdateData(true); });
}

void CSearchOptionsDialog::DoDataExchange(platform::DataExchange* pDX) {
    DDX_Check(pDX, IDC_SHOW_ALL, m_bShowAll);
    platform::DDX_Text(pDX, IDC_FIND_TASK, m_strFindTask);
    platform::DDV_MaxChars(pDX, m_strFindTask, kMaxFindChars);
    platform::DDX_Text(pDX, IDC_FIND_NOTE, m_strFindNote);
    platform::DDV_MaxChars(pDX, m_strFindNote, kMaxFindChars);
    DDX_Check(pDX, IDC_SEARCH_IMPORTANT, m_bImportant);
    DDX_Check(pDX, IDC_SEARCH_OPTIONAL, m_bOptional);
    DDX_Check(pDX, IDC_SEARCH_URGENT, m_bUrgent);
    DDX_Radio(pDX, IDC_TODAY, m_nDateMode);
    DDX_Date(pDX, IDC_FROM_MONTH, m_dateFrom);
    DDV_Date(pDX, m_dateFrom);
    DDX_Date(pDX, IDC_TO_MONTH, m_dateTo);
    DDV_Date(pDX, m_dateTo);
    DDX_Check(pDX, IDC_CASE_SENSITIVE, m_bCaseSensitive);
    DDX_Check(pDX, IDC_WHOLE_WORD, m_bWholeWord);
}

bool CSearchOptionsDialog::OnInitDialog() {
    ModalDialog::OnInitDialog();
    OnShowAll();
    SaveLastValid();
    return true;
}

// The range is checked on the members as the last exchange left them, whatever date condition is
// chosen and even with Show All on.
void CSearchOptionsDialog::OnOK() {
    if (m_dateFrom != DATE_UNSET && m_dateTo != DATE_UNSET && m_dateFrom > m_dateTo) {
        platform::ShowMessage(IDS_BAD_DATE_RANGE, platform::MessageButtons::Ok, platform::MessageIcon::None);
        QWidget* toMonth = GetDlgItem(IDC_TO_MONTH);
        toMonth->setFocus(Qt::TabFocusReason);
        platform::SelectAllText(toMonth);
        return;
    }
    ModalDialog::OnOK();
}

// The criteria are the controls 121 to 137; labels and group boxes keep their state.
void CSearchOptionsDialog::OnShowAll() {
    if (!UpdateData(true)) return;
    for (int id = IDC_FIND_TASK; id <= IDC_WHOLE_WORD; ++id) GetDlgItem(id)->setEnabled(m_bShowAll == 0);
}

void CSearchOptionsDialog::OnUrgent() { OnPriority(kUrgentBit, m_bUrgent); }
void CSearchOptionsDialog::OnImportant() { OnPriority(kImportantBit, m_bImportant); }
void CSearchOptionsDialog::OnOptional() { OnPriority(kOptionalBit, m_bOptional); }

// The box has already toggled itself; at least one priority must stay shown.
void CSearchOptionsDialog::OnPriority(uint16_t bit, int16_t& flag) {
    if (!UpdateData(true)) return;
    if (flag)
        m_nPriorityMask |= bit;
    else
        m_nPriorityMask &= ~bit;
    if (m_nPriorityMask != 0) return;
    platform::ShowMessage(IDS_NO_PRIORITIES, platform::MessageButtons::Ok, platform::MessageIcon::None);
    flag = 1;
    m_nPriorityMask |= bit;
    UpdateData(false);
}

void CSearchOptionsDialog::OnFieldChange() {
    if (UpdateData(true)) {
        SaveLastValid();
    } else {
        RestoreLastValid();
        PutCaretBack();
    }
}

void CSearchOptionsDialog::SaveLastValid() {
    m_strLastTask = m_strFindTask;
    m_strLastNote = m_strFindNote;
    m_lastFrom = m_dateFrom;
    m_lastTo = m_dateTo;
}

void CSearchOptionsDialog::RestoreLastValid() {
    m_strFindTask = m_strLastTask;
    m_strFindNote = m_strLastNote;
    m_dateFrom = m_lastFrom;
    m_dateTo = m_lastTo;
    UpdateData(false);
}

// Counted from the end, the caret's place survives the undoing of what was typed before it.
void CSearchOptionsDialog::NoteTypingIn(int id) {
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id));
    m_nTypingField = id;
    m_nCharsAfterCaret = edit ? static_cast<int>(edit->text().size()) - edit->cursorPosition() : 0;
}

void CSearchOptionsDialog::PutCaretBack() {
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(m_nTypingField));
    if (!edit) return;
    edit->setCursorPosition(std::max(0, static_cast<int>(edit->text().size()) - m_nCharsAfterCaret));
}

}  // namespace tarvik
