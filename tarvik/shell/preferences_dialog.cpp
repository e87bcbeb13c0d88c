// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/preferences_dialog.h"

#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/short_exchange.h"
#include "tarvik/shell/sort_options_dialog.h"

namespace tarvik {

CPreferencesDialog::CPreferencesDialog(QWidget* parent)
    : ModalDialog(IDD_PREFERENCES, "dialog_preferences", parent) {
    OnClicked(IDC_SET_INITIAL_SORT_ORDER, [this] { OnSetInitialSortOrder(); });
}

void CPreferencesDialog::DoDataExchange(platform::DataExchange* pDX) {
    DDX_Check(pDX, IDC_AUTO_SORT, m_bAutoSort);
    DDX_Check(pDX, IDC_CONFIRM_DELETE, m_bConfirmDelete);
}

// The key reaches the application only if this dialog then ends with OK.
void CPreferencesDialog::OnSetInitialSortOrder() {
    CSortOptionsDialog dialog(this);
    dialog.m_nSortKey = m_nSortKey;
    if (dialog.DoModal() == IDOK) m_nSortKey = dialog.m_nSortKey;
}

}  // namespace tarvik
