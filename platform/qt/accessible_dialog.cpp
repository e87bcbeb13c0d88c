// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/accessible_dialog.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QEvent>

namespace platform {
namespace {
// Gives a dialog marked with a dynamic property an accessible interface whose children are worked
// out afresh on each query. Qt calls the factory when it needs an interface, and the factory reads
// the mark to decide. An event filter on the dialog's controls announces changes, so tools know to
// query again.
constexpr const char* kShownControlsOnly = "shownControlsOnly";

class ShownControlsAccessible : public QAccessibleWidget {
public:
    explicit ShownControlsAccessible(QDialog* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // Indexes count within this list: with the second of three controls hidden, the third is child
    // 1 and the hidden one's index is -1. isHidden is the control's own state, so a dialog not yet
    // on screen still lists its controls.
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden()) shown << w;
        return shown;
    }
};

// Null for any other object lets Qt go on to its other factories.
QAccessibleInterface* ShownControlsFactory(const QString&, QObject* object) {
    auto* dialog = qobject_cast<QDialog*>(object);
    return dialog && dialog->property(kShownControlsOnly).toBool() ? new ShownControlsAccessible(dialog) : nullptr;
}

// Sends the change of children when a control of the dialog is shown or hidden.
class ShownControlsWatch : public QObject {
public:
    // Only widgets present now get the filter, so the controls must be built first.
    explicit ShownControlsWatch(QDialog& dialog) : QObject(&dialog), m_dialog(dialog) {
        for (QObject* o : dialog.children())
            if (o->isWidgetType()) o->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) && QAccessible::isActive()) {
            QAccessibleEvent reorder(&m_dialog, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reorder);
        }
        return false;
    }

private:
    QDialog& m_dialog;
};
}  // namespace

void MakeShownControlsAccessible(QDialog& dialog) {
    static const bool installed = (QAccessible::installFactory(&ShownControlsFactory), true);
    (void)installed;
    // Must precede the first query for the dialog's interface, since Qt caches the one it gets.
    dialog.setProperty(kShownControlsOnly, true);
    new ShownControlsWatch(dialog);
}

}  // namespace platform
