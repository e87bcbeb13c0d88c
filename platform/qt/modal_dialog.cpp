// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/modal_dialog.h"

#include "platform/qt/control_access.h"

namespace platform {

// Connects a built dialog template to the data exchange. The constructor creates the controls and
// wires OK and Cancel if the template has them; the first show event then runs OnInitDialog, and
// OnOK ends the dialog only if the exchange back succeeds.
ModalDialog::ModalDialog(const DialogTemplate& tmpl, QWidget* parent, const BuildOptions& options)
    : QDialog(parent), ExchangeWindow(static_cast<QWidget&>(*this)), m_units(BuildDialog(tmpl, *this, options)) {
    if (tmpl.Find(IDC_OK)) OnClicked(IDC_OK, [this] { OnOK(); });
    if (tmpl.Find(IDC_CANCEL)) OnClicked(IDC_CANCEL, [this] { OnCancel(); });
}

QWidget* ModalDialog::GetDlgItem(int id) const { return FindControl(*this, id); }

bool ModalDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void ModalDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDC_OK);
}

void ModalDialog::OnClicked(int id, std::function<void()> handler) {
    OnNotify(id, Notification::Clicked, std::move(handler));
}

void ModalDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog that is hidden and shown again gets a second show event; without the flag
    // OnInitDialog would run again and overwrite the user's entries.
    if (m_initialized) return;
    m_initialized = true;
    if (OnInitDialog()) FocusFirstTabStop();
}

void ModalDialog::FocusFirstTabStop() {
    for (QWidget* control : FormControls(*this)) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && !control->isHidden()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace platform
