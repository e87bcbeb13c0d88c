// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/about_dialog.h"

#include <QPushButton>

#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/shell_images.h"

namespace tarvik {

CAboutDialog::CAboutDialog(QWidget* parent)
    : ModalDialog(IDD_ABOUTBOX, "", parent, platform::BuildOptions{&ProgramIcon}) {
    // The hot spot takes no focus, so Enter still means OK; to tools it is the switch it is.
    auto* hotSpot = static_cast<QPushButton*>(GetDlgItem(IDC_TOGGLE_REVISION));
    hotSpot->setFocusPolicy(Qt::NoFocus);
    hotSpot->setCheckable(true);
    hotSpot->setAccessibleName(QStringLiteral("Revision"));
    OnClicked(IDC_TOGGLE_REVISION, [this] { OnToggleRevision(); });
    OnClicked(IDC_WARRANTY_INFO, [this] { OnWarrantyInfo(); });
}

void CAboutDialog::DoDataExchange(platform::DataExchange* pDX) {
    m_revisionLabel = pDX->PrepareCtrl(IDC_REVISION_LABEL);
}

void CAboutDialog::OnToggleRevision() {
    m_bRevisionShown = !m_bRevisionShown;
    m_revisionLabel->setVisible(m_bRevisionShown != 0);
}

void CAboutDialog::OnWarrantyInfo() { EndDialog(IDC_WARRANTY_INFO); }

}  // namespace tarvik
