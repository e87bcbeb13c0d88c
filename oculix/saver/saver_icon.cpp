// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/saver_icon.h"

#include "oculix/resources/pictures.h"

namespace oculix {

QPixmap SaverIcon() {
    const auto file = OculixIconFile();
    QPixmap icon;
    icon.loadFromData(file.data(), static_cast<uint>(file.size()), "PNG");
    return icon;
}

}  // namespace oculix
