// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/shell_assets.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

// Compiled in as XPM, which Qt reads by itself: any other format would load every image plugin.
#include "tarvik/resources/images/toolbar.xpm"

namespace tarvik {
namespace {
// Finds embedded pictures and help pages by resource path. Page lookups go through a map read from
// topics.txt.
const QString kHelpFolder = QStringLiteral(":/tarvik/help/");

QHash<QString, QString> ReadTopicMap() {
    QHash<QString, QString> topics;
    QFile file(kHelpFolder + "topics.txt");
    // Without the file the map stays empty, so HelpPageOf finds no page.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return topics;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
        // A line "a b.htm" maps a to ":/tarvik/help/b.htm"; a repeated name keeps its last page.
        if (fields.size() == 2) topics.insert(fields[0], kHelpFolder + fields[1]);
    }
    return topics;
}
}  // namespace

QPixmap ToolbarBitmap() { return QPixmap(toolbar_xpm); }

QString HelpPageOf(const QString& topic) {
    static const QHash<QString, QString> topics = ReadTopicMap();
    return topics.value(topic);
}

}  // namespace tarvik
