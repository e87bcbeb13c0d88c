// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Icon 100, the open eye, for windows and dialogs.
#include <QPixmap>

namespace oculix {

QPixmap SaverIcon();

}  // namespace oculix
