/*
 * Watches the events that bring text into an edit and swallows those whose text fails the
 * Windows-1252 check. Install hangs the filter on the edit and, for scrolling edits, on the
 * viewport too; eventFilter picks the text to test by event type. A refused event goes through
 * Refuse, whose signal also sounds the beep, and does not reach the edit.
 */
#include "platform/qt/cp1252_input_filter.h"

#include "platform/qt/qt_text.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace platform {

Cp1252InputFilter::Cp1252InputFilter(QObject* parent) : QObject(parent) {
    connect(this, &Cp1252InputFilter::Refused, [] { QApplication::beep(); });
}

Cp1252InputFilter* Cp1252InputFilter::Install(QWidget* edit) {
    auto* filter = new Cp1252InputFilter(edit);
    edit->installEventFilter(filter);
    // Multi-line edits take drops on their viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(edit)) area->viewport()->installEventFilter(filter);
    return filter;
}

bool Cp1252InputFilter::Refuse() {
    emit Refused();
    return true;
}

bool Cp1252InputFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The paste key's own text says nothing about what will be inserted, so the clipboard
            // is tested instead.
            if (key->matches(QKeySequence::Paste)) {
                if (!IsCp1252Text(QApplication::clipboard()->text())) return Refuse();
            } else if (!IsCp1252Text(key->text())) {
                return Refuse();
            }
            break;
        }
        case QEvent::InputMethod:
            // Only committed text counts; a composition still in progress may pass through other
            // characters.
            if (!IsCp1252Text(static_cast<QInputMethodEvent*>(event)->commitString())) return Refuse();
            break;
        case QEvent::Drop: {
            const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData();
            if (data && !IsCp1252Text(data->text())) return Refuse();
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
