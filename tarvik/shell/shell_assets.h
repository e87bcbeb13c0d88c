// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The pictures and help pages embedded in the program.
#include <QPixmap>
#include <QString>

namespace tarvik {

// Bitmap 1: the 11 toolbar images of 16 x 15 side by side.
QPixmap ToolbarBitmap();

// The embedded page of a help topic (a name of topics.txt, such as "index" or "ID_FILE_OPEN");
// empty for a name the map does not know.
QString HelpPageOf(const QString& topic);

}  // namespace tarvik
