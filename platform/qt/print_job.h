// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The print loop: a view's printing operations run on a printer, a PDF writer or a preview.
#include <QPageRanges>

class QPagedPaintDevice;
class QPrinter;

namespace platform {

class PrintingView;

// Which of a job's pages go to the device, and how often.
struct PageSelection {
    QPageRanges ranges;  // empty: every page
    int copies = 1;
    bool collate = true;
    bool lastPageFirst = false;
};

// What the user chose in the print dialog; copies the printer makes itself are not repeated here.
PageSelection SelectionOf(const QPrinter& printer);

// Begins printing, prints each selected page on a page of its own, and ends printing; every
// page gets a fresh device context, whose caps are the device's at its own resolution. False
// when the device could not be painted on or reported an error.
bool RunPrintJob(PrintingView& view, QPagedPaintDevice& device, const PageSelection& selection = {},
                 bool preview = false);

}  // namespace platform
