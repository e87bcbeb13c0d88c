// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Edits the three application settings: confirm before deleting, and the auto-sort state and sort
// key that lists start with.
#include <cstdint>

#include "tarvik/shell/modal_dialog.h"

namespace tarvik {

class CPreferencesDialog : public ModalDialog {
public:
    explicit CPreferencesDialog(QWidget* parent = nullptr);

    int16_t m_bAutoSort = 0;
    int16_t m_bConfirmDelete = 0;
    int16_t m_nSortKey = 0;  // edited through the sort options dialog; the caller sets it

protected:
    void DoDataExchange(platform::DataExchange* pDX) override;

private:
    void OnSetInitialSortOrder();
};

}  // namespace tarvik
