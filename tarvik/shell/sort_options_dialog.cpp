// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/sort_options_dialog.h"

#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/short_exchange.h"

namespace tarvik {

CSortOptionsDialog::CSortOptionsDialog(QWidget* parent)
    : ModalDialog(IDD_SORT_OPTIONS, "dialog_sort_options", parent) {}

void CSortOptionsDialog::DoDataExchange(platform::DataExchange* pDX) { DDX_Radio(pDX, IDC_SORT_DATE, m_nSortKey); }

}  // namespace tarvik
