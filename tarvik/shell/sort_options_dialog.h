// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Chooses one of the three sort keys: for the active list, or as the key new lists start with.
#include <cstdint>

#include "tarvik/shell/modal_dialog.h"

namespace tarvik {

class CSortOptionsDialog : public ModalDialog {
public:
    explicit CSortOptionsDialog(QWidget* parent = nullptr);

    int16_t m_nSortKey = -1;  // 0 date, 1 priority, 2 task; -1 none chosen

protected:
    void DoDataExchange(platform::DataExchange* pDX) override;
};

}  // namespace tarvik
