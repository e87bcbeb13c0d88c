// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/print_job.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "platform/qt/painter_dc.h"
#include "platform/qt/printing_view.h"

namespace platform {
namespace {

// The pages in the order they go out, copies included.
std::vector<int> PageSequence(const PageSelection& selection, int pageCount) {
    std::vector<int> chosen;
    // Counting up to pageCount drops chosen pages the document lacks: range 2-9 of a five-page
    // document gives 2, 3, 4, 5.
    for (int page = 1; page <= pageCount; ++page)
        if (selection.ranges.isEmpty() || selection.ranges.contains(page)) chosen.push_back(page);
    if (selection.lastPageFirst) std::reverse(chosen.begin(), chosen.end());
    const int copies = std::max(1, selection.copies);
    std::vector<int> sequence;
    sequence.reserve(chosen.size() * static_cast<size_t>(copies));
    if (selection.collate) {
        // Two copies of pages 1 and 2 go out as 1, 2, 1, 2 here and as 1, 1, 2, 2 in the other
        // branch; a reversed order was already applied to chosen.
        for (int copy = 0; copy < copies; ++copy) sequence.insert(sequence.end(), chosen.begin(), chosen.end());
    } else {
        for (int page : chosen) sequence.insert(sequence.end(), static_cast<size_t>(copies), page);
    }
    return sequence;
}

}  // namespace

PageSelection SelectionOf(const QPrinter& printer) {
    PageSelection selection;
    if (printer.printRange() == QPrinter::PageRange) selection.ranges = printer.pageRanges();
    selection.copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    selection.collate = printer.collateCopies();
    selection.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    return selection;
}

bool RunPrintJob(PrintingView& view, QPagedPaintDevice& device, const PageSelection& selection, bool preview) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    PrintInfo info;
    info.m_bPreview = preview;
    {
        // The block ends this context, restoring the painter, before the first page's context
        // saves it.
        PainterDC dc(painter, true);
        view.OnBeginPrinting(dc, info);
    }
    bool ok = true;
    bool firstPage = true;
    // The page count is read once, after OnBeginPrinting has had the chance to set it in info;
    // later changes do not alter the sequence.
    for (int page : PageSequence(selection, info.GetMaxPage())) {
        // Beginning the painter already opened the first page, so a new one is asked for only
        // between pages.
        if (!firstPage && !device.newPage()) {
            ok = false;
            break;
        }
        firstPage = false;
        PainterDC dc(painter, true);
        info.m_nCurPage = page;
        view.OnPrepareDC(dc, &info);
        view.OnPrint(dc, info);
    }
    {
        PainterDC dc(painter, true);
        view.OnEndPrinting(dc, info);
    }
    // end() stands first so that it runs even when a page has failed.
    ok = painter.end() && ok;
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) ok = ok && printer->printerState() != QPrinter::Error;
    return ok;
}

}  // namespace platform
