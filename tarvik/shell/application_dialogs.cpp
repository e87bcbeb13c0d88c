// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/application_dialogs.h"

#include "tarvik/resources/resource_ids.h"
#include "tarvik/resources/warranty_text.h"
#include "tarvik/shell/about_dialog.h"
#include "tarvik/shell/preferences_dialog.h"
#include "tarvik/shell/text_display_dialog.h"

namespace tarvik {

// Runs the application's modal dialogs and acts on the result that DoModal returns. The about box
// leads on to the warranty text only for one particular result, and the preferences are copied
// into the dialog beforehand and back out after OK.
void ShowAboutBox() {
    // The about box is a temporary, destroyed at the end of this condition, before the text dialog
    // is made.
    if (CAboutDialog().DoModal() != IDC_WARRANTY_INFO) return;
    CTextDisplayDialog text;
    text.m_strResourceName = kWarrantyTextName;
    text.m_bShowMore = 0;
    text.DoModal();
}

void EditPreferences(TarvikAppSettings& settings) {
    CPreferencesDialog dialog;
    dialog.m_bConfirmDelete = settings.m_bConfirmDelete;
    dialog.m_bAutoSort = settings.m_bAutoSort;
    dialog.m_nSortKey = settings.m_nDefSortKey;
    if (dialog.DoModal() != IDOK) return;
    settings.m_bConfirmDelete = dialog.m_bConfirmDelete;
    settings.m_bAutoSort = dialog.m_bAutoSort;
    settings.m_nDefSortKey = dialog.m_nSortKey;
}

}  // namespace tarvik
