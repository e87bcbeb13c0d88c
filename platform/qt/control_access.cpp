// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/control_access.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "platform/core/dialog_template.h"

namespace platform {
namespace {
// A lone CR or LF has no form of its own in a multi-line edit, which shows it as a line break: until
// the user changes what the edit shows, its text is the one it was given, byte for byte.
constexpr char kGivenTextProperty[] = "controlGivenText";
constexpr char kShownTextProperty[] = "controlShownText";
}  // namespace

// At "&" the index steps on and the character behind it is copied unseen. "A&&B&" gives "A", "&",
// "B", and the "&" at the end is dropped because nothing follows it.
QString WithoutMnemonics(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size()) break;
        out += text[i];
    }
    return out;
}

// FindControl looks controls up by this name, so whoever builds a control has to name it through
// here. Statics without an id of their own share one name.
QString ControlObjectName(int id) {
    return id == kStaticId ? QStringLiteral("IDC_STATIC") : QStringLiteral("IDC_%1").arg(id);
}

std::string ControlClass(const QWidget* control) {
    return control->property(kClassProperty).toString().toStdString();
}

// Both live bits come from the control's own flags: isHidden does not ask whether the form is on
// the screen, and WA_ForceDisabled is set for a control disabled itself, not for one that is
// disabled only through its parent.
uint32_t ControlStyle(const QWidget* control) {
    // Visibility and the disabled state are read live, as the window's own style would say them.
    uint32_t style = control->property(kStyleProperty).toUInt() & ~(ws::VISIBLE | ws::DISABLED);
    if (!control->isHidden()) style |= ws::VISIBLE;
    if (control->testAttribute(Qt::WA_ForceDisabled)) style |= ws::DISABLED;
    return style;
}

int ControlId(const QWidget* control) {
    // An unset property would convert to 0, which could pass for an id, so widgets that did not
    // come from a template get kStaticId.
    const QVariant id = control->property(kIdProperty);
    return id.isValid() ? id.toInt() : kStaticId;
}

std::vector<QWidget*> FormControls(const QWidget& form) {
    std::vector<QWidget*> controls;
    for (QObject* child : form.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Direct children without an order number, such as helpers that Qt or the program added,
        // are left out.
        if (widget && widget->property(kOrderProperty).isValid()) controls.push_back(widget);
    }
    // Raising a widget reorders the children, so the template order is kept apart.
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kOrderProperty).toInt() < b->property(kOrderProperty).toInt();
    });
    return controls;
}

// Gives null when no direct child has the id; controls of a form nested in this one are not
// searched.
QWidget* FindControl(const QWidget& form, int id) {
    return form.findChild<QWidget*>(ControlObjectName(id), Qt::FindDirectChildrenOnly);
}

bool IsEditControl(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control);
}

QString GetControlText(const QWidget* control) {
    const QVariant kept = control->property(kTextProperty);
    // The kept text comes first because a label may show its text without the "&", so what is on
    // the screen cannot be read back as the original.
    if (kept.isValid()) return kept.toString();
    if (auto* line = qobject_cast<const QLineEdit*>(control)) return line->text();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(control)) {
        QString shown = text->toPlainText();
        const QVariant given = control->property(kGivenTextProperty);
        // Given "a\rb", the edit shows "a\nb" and "a\rb" comes back as long as that stands. Once
        // the user makes it "a\nbc", the result is "a\r\nbc".
        if (given.isValid() && shown == control->property(kShownTextProperty).toString()) return given.toString();
        return shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    return control->windowTitle();
}

// For labels and group boxes the original text is stored as well, since GetControlText answers
// from that. A combo box that is not editable keeps its entry.
void SetControlText(QWidget* control, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        edit->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        control->setProperty(kGivenTextProperty, text);
        // Read back from the edit, not taken from the argument: GetControlText compares with what
        // the edit made of the text.
        control->setProperty(kShownTextProperty, edit->toPlainText());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable()) combo->setEditText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        control->setProperty(kTextProperty, text);
        group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        control->setProperty(kTextProperty, text);
        // A label without a buddy shows "&" as it is, so it gets the text as it would look.
        const bool mnemonic = label->buddy() || (ControlStyle(control) & ss::NOPREFIX);
        // The buddy has to be set before this call, as it is not looked at again later. "&Name"
        // shows as "Name" without a buddy, while a static with NOPREFIX keeps "R&D" whole.
        label->setText(mnemonic ? text : WithoutMnemonics(text));
    } else {
        control->setWindowTitle(text);
    }
}

void SelectAllText(QWidget* control) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) line->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) edit->selectAll();
}

int GetButtonCheck(const QWidget* control) {
    // Check boxes are asked by state because isChecked is also true for a partially checked one.
    if (auto* box = qobject_cast<const QCheckBox*>(control)) {
        switch (box->checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        case Qt::Unchecked: break;
        }
        return 0;
    }
    auto* button = qobject_cast<const QAbstractButton*>(control);
    return button && button->isChecked() ? 1 : 0;
}

void SetButtonCheck(QWidget* control, int state) {
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        // Qt would turn a two-state box into a three-state one if it were given the partial state,
        // so 2 becomes unchecked there.
        const bool indeterminate = state == 2 && box->isTristate();
        box->setCheckState(state == 1 ? Qt::Checked : indeterminate ? Qt::PartiallyChecked : Qt::Unchecked);
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button) return;
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // this one change. Checking needs no such step: the group unchecks the other button itself.
    if (exclusive && state != 1) group->setExclusive(false);
    button->setChecked(state == 1);
    if (exclusive && state != 1) group->setExclusive(true);
}

}  // namespace platform
