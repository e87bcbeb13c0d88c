// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/password_edit.h"

#include <QLineEdit>
#include <cstring>

#include "platform/core/cp1252.h"

namespace platform {
namespace {
constexpr qsizetype kPasswordRoom = 1024;
// Typed over the last keys' history entries before the field is emptied.
constexpr qsizetype kHistoryCover = 8;

// An empty text with room, whose buffer the field then types into.
void GiveRoom(QLineEdit& field) {
    QString room;
    room.reserve(kPasswordRoom);
    field.setText(room);
}

// The whole buffer of text, wherever in it the text now starts.
void Overwrite(const QString& text) {
    const QString::DataPointer& data = text.data_ptr();
    QChar* start = const_cast<QChar*>(text.constData()) - data.freeSpaceAtBegin();
    explicit_bzero(start, static_cast<size_t>(data.constAllocatedCapacity()) * sizeof(QChar));
}
}  // namespace

void KeepPasswordInOnePlace(QLineEdit& field) {
    GiveRoom(field);
    // Setting the text drops the history, so that it never holds more than the last key's entry.
    QObject::connect(&field, &QLineEdit::textEdited, &field, [&field] {
        const int cursor = field.cursorPosition();
        field.setText(field.text());
        field.setCursorPosition(cursor);
    });
}

std::string TakePasswordText(QLineEdit& field) {
    std::string bytes;
    {
        const QString text = field.text();  // shares the field's buffer
        bytes.reserve(static_cast<size_t>(text.size()));
        for (const QChar c : text) {
            const auto byte = c.isSurrogate() ? std::nullopt : CodePointToCp1252(c.unicode());
            if (!byte) {
                explicit_bzero(bytes.data(), bytes.size());
                bytes.clear();
                break;
            }
            bytes.push_back(static_cast<char>(*byte));
        }
        Overwrite(text);
    }
    field.setText(QString());
    field.insert(QString(kHistoryCover, QLatin1Char(' ')));
    GiveRoom(field);
    return bytes;
}

}  // namespace platform
