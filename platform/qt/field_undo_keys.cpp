// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/field_undo_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform {
namespace {

class FieldUndoKeys : public QObject {
public:
    FieldUndoKeys(QObject* parent, QList<QKeySequence> keys) : QObject(parent), m_keys(std::move(keys)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!m_keys.contains(QKeySequence(key->keyCombination()))) return false;
        // Taking the override keeps the action from firing; the press then undoes in the field, for
        // every key of the list, whether or not the field's own key scheme knows it.
        if (event->type() == QEvent::KeyPress) {
            if (auto* line = qobject_cast<QLineEdit*>(watched)) line->undo();
            if (auto* text = qobject_cast<QPlainTextEdit*>(watched)) text->undo();
        }
        event->accept();
        return true;
    }

private:
    QList<QKeySequence> m_keys;
};

}  // namespace

void KeepUndoKeysInFields(QWidget& form, const std::vector<std::string>& keys) {
    QList<QKeySequence> sequences;
    for (const std::string& key : keys) sequences << QKeySequence::fromString(QString::fromStdString(key));
    auto* filter = new FieldUndoKeys(&form, sequences);
    for (QWidget* field : form.findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field)) field->installEventFilter(filter);
}

}  // namespace platform
