// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/shared_printer.h"

#include <QPrinter>

namespace platform {

QPrinter& SharedPrinter() {
    static QPrinter printer;
    return printer;
}

}  // namespace platform
