// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/accessible_radio_button.h"

#include <QAccessibleWidget>
#include <QRadioButton>

#include "platform/qt/control_access.h"

namespace platform {
namespace {

// Gives assistive tools a radio button's caption as its name, its checked state and a press
// action, and leaves the rest to QAccessibleWidget. Qt calls the installed factory with an object
// when its interface is first wanted, and the factory answers for radio buttons only.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        // A name set explicitly on the button wins over its caption.
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty()) return WithoutMnemonics(Button()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        // click() acts like a user's click, signals included, and does nothing on a disabled
        // button.
        if (name == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* RadioButtonFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QRadioButton*>(object);
    return button ? new RadioButtonAccessible(button) : nullptr;
}

}  // namespace

void InstallRadioButtonAccessible() {
    // The static's initialiser runs on the first call only.
    static const bool installed = (QAccessible::installFactory(&RadioButtonFactory), true);
    (void)installed;
}

}  // namespace platform
