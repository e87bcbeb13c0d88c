// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/shared_printer.h"

#include <QPrinter>

namespace platform {

QPrinter& SharedPrinter() {
    // Pages are laid out in the printer's own pixels, as fine as it prints.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

}  // namespace platform
