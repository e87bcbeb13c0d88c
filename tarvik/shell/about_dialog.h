// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The about box: the program's name, version and credits, a revision label that a click on the
// icon (or V) shows and hides, and "Warranty Info", which ends the box with 102.
#include <cstdint>

#include "tarvik/shell/modal_dialog.h"

namespace tarvik {

class CAboutDialog : public ModalDialog {
public:
    explicit CAboutDialog(QWidget* parent = nullptr);

    QWidget* m_revisionLabel = nullptr;
    int16_t m_bRevisionShown = 0;

protected:
    void DoDataExchange(platform::DataExchange* pDX) override;

private:
    void OnToggleRevision();
    void OnWarrantyInfo();
};

}  // namespace tarvik
