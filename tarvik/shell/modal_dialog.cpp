// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/modal_dialog.h"

#include <QShortcut>

#include "tarvik/resources/dialog_templates.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/help_requests.h"

namespace tarvik {

// Builds a dialog from its numbered template and, if that has a help button, lets the button and
// F1 share one topic request. The closure owns its topic string, so each connection keeps a copy
// after the constructor returns.
ModalDialog::ModalDialog(int templateId, std::string helpTopic, QWidget* parent,
                         const platform::BuildOptions& options)
    : platform::ModalDialog(GetDialogTemplate(templateId), parent, options) {
    if (!GetDialogTemplate(templateId).Find(IDC_HELP)) return;
    auto help = [topic = std::move(helpTopic)] { RequestHelp(topic); };
    OnClicked(IDC_HELP, help);
    QObject::connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, help);
}

}  // namespace tarvik
