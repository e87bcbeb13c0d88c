// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A read-only viewer for one of the program's text resources (the warranty text), with an
// optional "More" button that ends the dialog with 105.
#include <cstdint>
#include <string>

#include "tarvik/shell/modal_dialog.h"

namespace tarvik {

class CTextDisplayDialog : public ModalDialog {
public:
    explicit CTextDisplayDialog(QWidget* parent = nullptr);

    std::string m_strResourceName;
    int16_t m_bShowMore = 0;

protected:
    bool OnInitDialog() override;

private:
    void OnMore();
};

}  // namespace tarvik
