// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/dialog_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/control_access.h"
#include "platform/qt/template_widgets.h"

namespace platform {
namespace {

// Lets a plain letter or digit act as a dialog mnemonic. A key press that reaches the form goes to
// the event filter, which looks through the form's controls for one whose text marks that
// character with an ampersand, then focuses or clicks it. The search starts after the focused
// control, so repeated presses step through controls that share a letter.
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        // A doubled ampersand is a literal one, so both are skipped: "A && &B" gives b.
        ++i;
    }
    return {};
}

void Activate(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        FocusForMnemonic(label->buddy());
    } else if (auto* group = dynamic_cast<MnemonicGroupBox*>(control)) {
        FocusForMnemonic(group->buddy());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // A push button is clicked where it stands; other buttons, such as check boxes, take the
        // focus first.
        if (!qobject_cast<QPushButton*>(button)) button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }
}

class DialogKeys : public QObject {
public:
    // The form owns the filter as its child, so the reference cannot outlive the form.
    DialogKeys(QWidget& form) : QObject(&form), m_form(form) { form.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_form || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift counts as a modifier here, so only unshifted characters and keypad digits pass.
        if (key->modifiers() & ~Qt::KeypadModifier || key->text().size() != 1 || !key->text()[0].isLetterOrNumber())
            return false;
        QWidget* focus = QApplication::focusWidget();
        if (IsEditControl(focus) || qobject_cast<QComboBox*>(focus)) return false;

        const std::vector<QWidget*> controls = FormControls(m_form);
        const auto at = std::find(controls.begin(), controls.end(), focus);
        // With five controls and the focus at index 3 the order is 4, 0, 1, 2, 3; the focused
        // control comes last.
        const size_t start = at == controls.end() ? 0 : static_cast<size_t>(at - controls.begin()) + 1;
        const QChar wanted = key->text()[0].toLower();
        for (size_t n = 0; n < controls.size(); ++n) {
            QWidget* control = controls[(start + n) % controls.size()];
            if (!control->isVisible() || !control->isEnabled()) continue;
            if (MnemonicOf(GetControlText(control)) != wanted) continue;
            Activate(control);
            return true;
        }
        return false;
    }

private:
    QWidget& m_form;
};

}  // namespace

void InstallDialogKeys(QWidget& form) { new DialogKeys(form); }

}  // namespace platform
