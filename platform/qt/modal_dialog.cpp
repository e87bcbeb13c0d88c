#include "platform/qt/modal_dialog.h"

#include <QAbstractButton>

#include "platform/qt/control_access.h"

namespace platform {

ModalDialog::ModalDialog(const DialogTemplate& tmpl, QWidget* parent, const BuildOptions& options)
    : QDialog(parent), ExchangeWindow(static_cast<QWidget&>(*this)), m_units(BuildDialog(tmpl, *this, options)) {
    if (auto* ok = qobject_cast<QAbstractButton*>(FindControl(*this, IDC_OK)))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = qobject_cast<QAbstractButton*>(FindControl(*this, IDC_CANCEL)))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
}

int ModalDialog::DoModal() {
    if (OnInitDialog()) {
        for (QWidget* control : FormControls(*this)) {
            if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && !control->isHidden()) {
                control->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    return exec();
}

bool ModalDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void ModalDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDC_OK);
}

}  // namespace platform
