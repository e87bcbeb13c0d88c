// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/shell_images.h"

#include <QString>

// A resource file of a static library must be registered by hand, from outside any namespace.
static void RegisterShellImages() { Q_INIT_RESOURCE(shell_images); }

namespace tarvik {

QPixmap ProgramIcon(const std::string& number) {
    static const bool registered = (RegisterShellImages(), true);
    (void)registered;
    return QPixmap(QStringLiteral(":/tarvik/icon_%1.png").arg(QString::fromStdString(number)));
}

}  // namespace tarvik
