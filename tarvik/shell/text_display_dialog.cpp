// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/text_display_dialog.h"

#include "platform/core/beep.h"
#include "platform/qt/control_access.h"
#include "platform/qt/qt_text.h"
#include "tarvik/model/report_exception.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/resources/warranty_text.h"

#include <QPlainTextEdit>

namespace tarvik {

// Shows a named text resource in the read-only control IDC_TEXT. The caller sets m_strResourceName
// and m_bShowMore before the dialog starts, because OnInitDialog reads both. If m_bShowMore is
// set, IDC_MORE is shown as well, and clicking it ends the dialog with its own id.
CTextDisplayDialog::CTextDisplayDialog(QWidget* parent) : ModalDialog(IDD_TEXT_DISPLAY, "", parent) {
    OnClicked(IDC_MORE, [this] { OnMore(); });
}

bool CTextDisplayDialog::OnInitDialog() {
    ModalDialog::OnInitDialog();
    QWidget* text = GetDlgItem(IDC_TEXT);
    try {
        static_cast<QPlainTextEdit*>(text)->setReadOnly(true);
        const auto resource = FindTextResource(m_strResourceName);
        if (!resource) {
            platform::MessageBeep();
            return true;
        }
        platform::SetControlText(text, platform::ToQString(*resource));
        text->setFocus(Qt::OtherFocusReason);
        if (m_bShowMore) GetDlgItem(IDC_MORE)->show();
        // False goes with the focus placed by hand above; the missing-resource exit places none
        // and returns true.
        return false;
    } catch (...) {
        ReportException(std::current_exception());
        return true;
    }
}

void CTextDisplayDialog::OnMore() { EndDialog(IDC_MORE); }

}  // namespace tarvik
