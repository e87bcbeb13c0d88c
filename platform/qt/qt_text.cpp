// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/qt_text.h"

#include "platform/core/cp1252.h"

#include <QList>

namespace platform {

QString ToQString(std::string_view cp1252) {
    const std::u32string codePoints = Cp1252ToCodePoints(cp1252);
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

std::optional<std::string> FromQString(const QString& text) {
    // toUcs4 turns an unpaired surrogate into U+FFFD, which has no byte and so is refused.
    const QList<uint> ucs4 = text.toUcs4();
    const std::u32string codePoints(ucs4.begin(), ucs4.end());
    return CodePointsToCp1252(codePoints);
}

bool IsCp1252Text(const QString& text) { return FromQString(text).has_value(); }

}  // namespace platform
