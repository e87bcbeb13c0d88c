// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/shell_images.h"

// Compiled in as XPM, which Qt reads by itself: any other format would load every image plugin.
#include "tarvik/resources/images/application-x-tarvik.xpm"
#include "tarvik/resources/images/tarvik.xpm"

namespace tarvik {

QPixmap ProgramIcon(const std::string& number) {
    if (number == "1") return QPixmap(tarvik_xpm);
    if (number == "2") return QPixmap(application_x_tarvik_xpm);
    return {};
}

}  // namespace tarvik
