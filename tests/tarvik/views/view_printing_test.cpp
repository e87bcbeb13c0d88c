// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Both views printed by the print job: the item page from the live form, the preview and the
// print dialog on the shared printer.
#include "tarvik/views/tarvik_item_view.h"
#include "tarvik/views/tarvik_list_view.h"

#include "list_fixture.h"

#include "platform/core/recording_dc.h"
#include "platform/qt/shared_printer.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using platform::DeviceCap;
using platform::RecordingDC;

namespace {

// A printer page of 2400 x 3200 pixels at 300 an inch, with a 10-point cell of 25 x 46.
struct PaperDC : RecordingDC {
    PaperDC() {
        SetPrinting(true);
        SetDeviceCap(DeviceCap::HorzRes, 2400);
        SetDeviceCap(DeviceCap::VertRes, 3200);
        SetDeviceCap(DeviceCap::LogPixelsY, 300);
        // The cell height of 46 is the sum of the two values after it, 36 and 10.
        SetTextMetrics({46, 36, 10, 0, 0, 25, 50});
    }
};

// Takes the view through the print job's three calls in order, on a new device each time, so the
// records of two runs can be compared whole. The caller reads the page count from info afterwards.
std::vector<platform::RecordedCall> PrintItemPage(CTarvikItemView& view, platform::PrintInfo& info) {
    PaperDC dc;
    view.OnBeginPrinting(dc, info);
    view.OnPrint(dc, info);
    view.OnEndPrinting(dc, info);
    return dc.Calls();
}

// Keeps the drawing order, so a test can check the sequence of the texts as well as their content.
std::vector<std::string> Texts(const std::vector<platform::RecordedCall>& calls) {
    std::vector<std::string> texts;
    for (const auto& call : calls)
        if (call.name == "DrawText") texts.push_back(call.text);
    return texts;
}

int Count(const std::vector<platform::RecordedCall>& calls, const std::string& name) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.name == name; }));
}

// Runs check on the modal dialog that action opens, then closes it.
void WithModalDialog(const std::function<void()>& action, const std::function<void(QWidget&)>& check) {
    bool seen = false;
    // The timer fires only once an event loop runs, which here is the dialog's own loop inside
    // action(). Set after action() it would come too late, as that call blocks until the dialog
    // closes.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A failed assertion returns from this lambda only, so seen stays false and the check at
        // the end fails too.
        ASSERT_NE(dialog, nullptr);
        seen = true;
        check(*dialog);
        // A check may have closed the dialog itself, for example by accepting it; rejecting is for
        // one still open, since action() would otherwise not return.
        if (auto* d = qobject_cast<QDialog*>(dialog); d && d->isVisible()) d->reject();
    });
    action();
    EXPECT_TRUE(seen);
}

}  // namespace

TEST(ItemPrinting, OnePageOfTheFormAsItShowsInTheTenPointFont) {
    ListFixture list;
    // Both the task and the note hold an "&", so that typed text can be told from label text in
    // the output.
    list.Add("Tom & Jerry", MakeDate(5, 7, 1994), PRIORITY_OPTIONAL, false, "call & ask");
    CTarvikItemView view(list.doc);
    view.OnInitialUpdate();
    platform::PrintInfo info;
    const auto calls = PrintItemPage(view, info);
    EXPECT_EQ(info.GetMaxPage(), 1);
    EXPECT_EQ(info.m_nCurPage, 1);
    ASSERT_FALSE(calls.empty());
    // 10 * 300 / 72 is 41.67, cut to 41. The minus sign asks for a character height, not a cell
    // height.
    EXPECT_EQ(calls.front().ToString(), "SelectFont(-41, 400, 0, 2, \"Arial\")");  // 10 points at 300 an inch
    // Labels lose their mnemonic "&"; what the user typed keeps every "&".
    EXPECT_EQ(Texts(calls), (std::vector<std::string>{"Date:", "5", "7", "1994", "/", "/", "Priority:", "Urgent",
                                                      "Important", "Optional", "Task:", "Tom & Jerry", "Note:",
                                                      "call & ask"}));
    EXPECT_EQ(Count(calls, "Ellipse"), 4);  // three circles and the dot of the checked one
    // Five edit boxes, the group's frame and the one around the whole form.
    EXPECT_EQ(Count(calls, "FrameRect"), 7);
}

TEST(ItemPrinting, AFormScrolledInItsPanePrintsAsAnUnscrolledOne) {
    ListFixture list;
    list.Add("Water plants", MakeDate(5, 7, 1994), PRIORITY_URGENT);
    CTarvikItemView view(list.doc);
    view.OnInitialUpdate();
    // Much smaller than the form, so that there is something to scroll. The view is then shown so
    // that its scroll bars get their ranges.
    view.resize(120, 90);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    platform::PrintInfo info;
    const auto unscrolled = PrintItemPage(view, info);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    // Without this the comparison below could pass on a form that never moved.
    ASSERT_GT(view.verticalScrollBar()->value(), 0);
    // Every recorded call must match, so a page laid out from the controls' scrolled positions
    // would fail here.
    EXPECT_EQ(PrintItemPage(view, info), unscrolled);
}

TEST(PrintPreview, ShowsTheListsPagesAndPagesThroughThem) {
    ListFixture list;
    // Enough items to need more than one page.
    list.AddMany(200);
    CTarvikListView view(list.doc);
    view.OnInitialUpdate();
    // The preview shows every page, whatever range the last print dialog chose.
    QPrinter& printer = platform::SharedPrinter();
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2")));
    WithModalDialog([&] { view.OnFilePrintPreview(); },
                    [&](QWidget& dialog) {
                        ASSERT_NE(qobject_cast<QPrintPreviewDialog*>(&dialog), nullptr);
                        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
                        ASSERT_NE(pages, nullptr);
                        EXPECT_GT(pages->pageCount(), 1);
                        EXPECT_EQ(pages->currentPage(), 1);
                        // Going to the last page and reading the number back shows that the
                        // preview can really reach it.
                        pages->setCurrentPage(pages->pageCount());
                        EXPECT_EQ(pages->currentPage(), pages->pageCount());
                    });
    printer.setPrintRange(QPrinter::AllPages);
}

TEST(PrintPreview, TheItemViewPreviewsOnePage) {
    ListFixture list;
    list.Add("Water plants");
    CTarvikItemView view(list.doc);
    view.OnInitialUpdate();
    WithModalDialog([&] { view.OnFilePrintPreview(); },
                    [&](QWidget& dialog) { EXPECT_EQ(dialog.findChild<QPrintPreviewWidget*>()->pageCount(), 1); });
}

TEST(FilePrint, ThePdfOfferedIsBesideTheListAndNeverTheListItself) {
    QTemporaryDir folder;
    ListFixture list;
    CTarvikListView view(list.doc);
    view.OnInitialUpdate();
    // An extension is replaced and a missing one is added. A list already named report.pdf gets a
    // second ".pdf", because replacing the extension would offer the list's own file and printing
    // would overwrite it.
    for (const auto& [name, pdf] : {std::pair{"groceries.tvk", "groceries.pdf"}, std::pair{"notes", "notes.pdf"},
                                    std::pair{"report.pdf", "report.pdf.pdf"}}) {
        list.doc.SetPathName(folder.filePath(name).toStdString());
        // Declared outside the check because the name is read while the dialog is open and
        // compared after it has closed.
        QString offered;
        WithModalDialog([&] { view.OnFilePrint(); },
                        [&](QWidget& dialog) { offered = dialog.findChild<QLineEdit*>("filename")->text(); });
        EXPECT_EQ(offered, folder.filePath(pdf)) << name;
    }
}

TEST(FilePrint, TheDialogsChoiceGoesToThePrinter) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("list.pdf");
    QPrinter& printer = platform::SharedPrinter();
    // The format and file name are set before the dialog opens, so the test writes a file in its
    // own folder and needs no real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ListFixture list;
    // The list must run to a second page for the page range below to select anything.
    list.AddMany(200);
    list.doc.SetPathName(folder.filePath("list.tvk").toStdString());  // its PDF is offered beside it
    CTarvikListView view(list.doc);
    view.OnInitialUpdate();

    // Cancelled: nothing is printed.
    WithModalDialog([&] { view.OnFilePrint(); },
                    [](QWidget& dialog) { ASSERT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr); });
    // The helper rejects the dialog after the check, so this first run is the cancelled one.
    EXPECT_FALSE(QFile::exists(pdf));

    // Accepted with the second page chosen: one page, the second.
    WithModalDialog([&] { view.OnFilePrint(); },
                    [&](QWidget& dialog) {
                        // The range is set on the shared printer while the dialog is open,
                        // standing in for the user's choice. Accepting then closes the dialog, so
                        // the helper does not reject it.
                        printer.setPrintRange(QPrinter::PageRange);
                        printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2")));
                        static_cast<QDialog&>(dialog).done(QDialog::Accepted);
                    });
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset the
    // search.
    const QString bytes = QString::fromLatin1(file.readAll());
    // Each page object has the type /Page, while the page tree has /Pages; the [^s] leaves the
    // tree out. One match therefore means one page.
    EXPECT_EQ(bytes.count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    EXPECT_EQ(printer.resolution(), platform::kPrintResolution);  // the dialog left it alone
    printer.setPrintRange(QPrinter::AllPages);
    // The shared printer must not go on naming a file in a folder that is deleted when the test
    // ends.
    printer.setOutputFileName({});
}
