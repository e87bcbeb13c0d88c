// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/shared_printer.h"

#include <QPrinter>

namespace platform {
namespace {

struct ProgramPrinter : QPrinter {
    // Qt keeps a resolution that was set when the user picks another printer or a PDF file.
    ProgramPrinter() { setResolution(kPrintResolution); }
};

}  // namespace

QPrinter& SharedPrinter() {
    static ProgramPrinter printer;
    return printer;
}

int& PreviewPageCount() {
    static int pages = 0;
    return pages;
}

}  // namespace platform
