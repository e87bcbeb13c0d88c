#include "tarvik/shell/modal_dialog.h"

#include <QShortcut>

#include "platform/qt/control_access.h"
#include "tarvik/resources/dialog_templates.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/help_requests.h"

namespace tarvik {

ModalDialog::ModalDialog(int templateId, std::string helpTopic, QWidget* parent,
                         const platform::BuildOptions& options)
    : QDialog(parent), ExchangeWindow(static_cast<QWidget&>(*this)) {
    const platform::DialogTemplate& tmpl = GetDialogTemplate(templateId);
    platform::BuildDialog(tmpl, *this, options);
    if (tmpl.Find(IDOK)) OnClicked(IDOK, [this] { OnOK(); });
    if (tmpl.Find(IDCANCEL)) OnClicked(IDCANCEL, [this] { OnCancel(); });
    if (tmpl.Find(IDC_HELP)) {
        auto help = [topic = std::move(helpTopic)] { RequestHelp(topic); };
        OnClicked(IDC_HELP, help);
        QObject::connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, help);
    }
}

int ModalDialog::DoModal() { return exec(); }

void ModalDialog::EndDialog(int result) { done(result); }

QWidget* ModalDialog::GetDlgItem(int id) const { return platform::FindControl(*this, id); }

bool ModalDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void ModalDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void ModalDialog::OnCancel() { EndDialog(IDCANCEL); }

void ModalDialog::OnClicked(int id, std::function<void()> handler) {
    OnNotify(id, platform::Notification::Clicked, std::move(handler));
}

void ModalDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_initialized) return;
    m_initialized = true;
    if (OnInitDialog()) FocusFirstTabStop();
}

// Escape and the window's Close button come here.
void ModalDialog::reject() { OnCancel(); }

void ModalDialog::FocusFirstTabStop() {
    for (QWidget* control : platform::FormControls(*this)) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && !control->isHidden()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace tarvik
