// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/print_job.h"

#include "platform/qt/printing_view.h"
#include "platform/qt/shared_printer.h"
#include "tests/platform/core/test_document.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A view of a fixed number of pages that logs each printing operation with what it saw.
struct PageLog : QWidget, platform::PrintingView {
    // QWidget comes first among the bases, so it is already constructed when PrintingView receives
    // the reference to it.
    explicit PageLog(int pages) : platform::PrintingView(static_cast<QWidget&>(*this)), m_pages(pages) {}
    void OnBeginPrinting(platform::DeviceContext& dc, platform::PrintInfo& info) override {
        using platform::DeviceCap;
        log.push_back("begin");
        // The order is resolution, width, height; the test that compares the list relies on it.
        caps = {dc.GetDeviceCaps(DeviceCap::LogPixelsY), dc.GetDeviceCaps(DeviceCap::HorzRes),
                dc.GetDeviceCaps(DeviceCap::VertRes)};
        preview = info.m_bPreview;
        printing = dc.IsPrinting();
        // The page count set here bounds the job: a selection of pages 3 to 9 ends at page 3 when
        // the view has three.
        info.SetMaxPage(m_pages);
    }
    void OnPrepareDC(platform::DeviceContext&, const platform::PrintInfo* info) override {
        log.push_back("prepare " + std::to_string(info->m_nCurPage));
    }
    void OnPrint(platform::DeviceContext& dc, platform::PrintInfo& info) override {
        log.push_back("print " + std::to_string(info.m_nCurPage));
        // Each page starts with a fresh device context: what the last page left does not carry over.
        EXPECT_EQ(dc.GetViewportOrg(), (platform::Point{0, 0}));
        // Logical y 1000 now falls on device y 0, so the text lands at the top of the page. The
        // origin is left moved, which makes the check above fail on the next page if it carried
        // over.
        dc.SetViewportOrg({0, -1000});
        dc.TextOut(0, 1000, "page");
    }
    void OnEndPrinting(platform::DeviceContext&, platform::PrintInfo&) override { log.push_back("end"); }
    const platform::Document& GetPrintedDocument() const override { return document; }

    TestDocument document;

    std::vector<std::string> log;
    std::vector<int> caps;
    // Both flags start as the opposite of what a print job should report, so the test passes only
    // if OnBeginPrinting has set them.
    bool preview = true;
    bool printing = false;

private:
    int m_pages;
};

// Pages of the PDF the writer made.
int PdfPageCount(const QByteArray& pdf) {
    // The character after Page must not be an s, so the page tree's /Type /Pages entry is not
    // counted as a page.
    return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// The buffer is declared before the writer that points to it, so it is constructed first and
// destroyed last. Swapping the two would break that.
struct Job {
    QBuffer buffer;
    QPdfWriter writer{&buffer};
    Job() {
        buffer.open(QIODevice::WriteOnly);
        writer.setResolution(600);
    }
    // The default selection prints every page once, in ascending order.
    bool Run(platform::PrintingView& view, const platform::PageSelection& selection = {}) {
        const bool ok = platform::RunPrintJob(view, writer, selection);
        return ok;
    }
};

}  // namespace

TEST(PrintJob, RunsTheOperationsInOrderOnTheDeviceAtItsOwnResolution) {
    PageLog view(3);
    Job job;
    ASSERT_TRUE(job.Run(view));
    // Beginning and ending happen once for the job, while preparing and printing alternate page by
    // page.
    EXPECT_EQ(view.log, (std::vector<std::string>{"begin", "prepare 1", "print 1", "prepare 2", "print 2",
                                                  "prepare 3", "print 3", "end"}));
    EXPECT_EQ(view.caps, (std::vector<int>{600, job.writer.width(), job.writer.height()}));
    EXPECT_GT(job.writer.width(), 4000);  // a page's width at 600 pixels an inch
    EXPECT_TRUE(view.printing);
    EXPECT_FALSE(view.preview);
    EXPECT_EQ(PdfPageCount(job.buffer.data()), 3);
}

TEST(PrintJob, PrintsTheChosenPagesCopiesAndOrder) {
    // A selection lists the page ranges, the number of copies, whether copies are collated, and
    // whether the last page comes first. The pages are the expected printing order, repeats
    // included.
    struct Case { const char* what; platform::PageSelection selection; std::vector<int> pages; };
    QPageRanges second;
    second.addPage(2);
    QPageRanges firstAndLastTwo;
    firstAndLastTwo.addPage(1);
    firstAndLastTwo.addRange(3, 9);
    const Case cases[] = {
        {"every page", {}, {1, 2, 3}},
        {"one page", {second, 1, true, false}, {2}},
        {"a list of ranges, cut at the last page", {firstAndLastTwo, 1, true, false}, {1, 3}},
        {"two collated copies", {{}, 2, true, false}, {1, 2, 3, 1, 2, 3}},
        {"two copies of each page", {{}, 2, false, false}, {1, 1, 2, 2, 3, 3}},
        {"last page first", {{}, 1, true, true}, {3, 2, 1}},
    };
    for (const auto& c : cases) {
        // A new view and job for each case keep the log and the PDF down to that one run.
        PageLog view(3);
        Job job;
        ASSERT_TRUE(job.Run(view, c.selection)) << c.what;
        std::vector<int> printed;
        // An entry such as "print 2" yields 2 from its seventh character on; "prepare 2" does not
        // begin with "print " and is skipped.
        for (const std::string& entry : view.log)
            if (entry.rfind("print ", 0) == 0) printed.push_back(std::stoi(entry.substr(6)));
        EXPECT_EQ(printed, c.pages) << c.what;
        EXPECT_EQ(PdfPageCount(job.buffer.data()), static_cast<int>(c.pages.size())) << c.what;
    }
}

TEST(PrintJob, APrinterThatCannotStartFailsAndPrintsNothing) {
    PageLog view(1);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the output file cannot be created and the job fails at its
    // start.
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/list.pdf"));
    EXPECT_FALSE(platform::RunPrintJob(view, printer));
    // The log lacks even "begin": the view is not called until the printer has started.
    EXPECT_TRUE(view.log.empty());
}

// Print, Print Preview, Print Setup and tvk print all lay pages out on the shared printer, at the
// one resolution whichever output the user picks.
TEST(SharedPrinter, KeepsThePrintResolutionOnEveryOutput) {
    QPrinter& printer = platform::SharedPrinter();
    // The printer is shared with other code in the process, so its name and format are kept here
    // and put back at the end.
    const QString name = printer.printerName();
    const QPrinter::OutputFormat format = printer.outputFormat();
    EXPECT_EQ(printer.resolution(), platform::kPrintResolution);
    for (const QPrinter::OutputFormat output : {QPrinter::PdfFormat, QPrinter::NativeFormat}) {
        printer.setOutputFormat(output);
        EXPECT_EQ(printer.resolution(), platform::kPrintResolution) << output;
    }
    // On a machine with no print queues this loop does nothing, and only the two output formats
    // are checked.
    for (const QString& queue : QPrinterInfo::availablePrinterNames()) {
        printer.setPrinterName(queue);
        EXPECT_EQ(printer.resolution(), platform::kPrintResolution) << queue.toStdString();
    }
    printer.setOutputFormat(format);
    printer.setPrinterName(name);
}
