// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tarvik-print --title TITLE [--item N]: reads a list in the list file's format on standard input
// and writes its printed pages as a PDF on standard output: the list pages, or with --item the
// page of the Nth item. Exits 0 on success, 2 otherwise. tvk print runs it.
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/tarvik_strings.h"
#include "tarvik/views/tarvik_item_view.h"
#include "tarvik/views/tarvik_list_view.h"

#include "platform/core/archive.h"
#include "platform/qt/fonts.h"
#include "platform/qt/print_job.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/shared_printer.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <span>
#include <string>

namespace {

constexpr int kFailure = 2;

struct Request {
    std::string title;
    int item = 0;  // 0: the list pages
};

bool ParseRequest(int argc, char** argv, Request& request) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--title")
            request.title = argv[i + 1];
        else if (option == "--item")
            request.item = std::atoi(argv[i + 1]);
        else
            return false;
    }
    return argc % 2 == 1;
}

bool ReadItems(CTarvikDoc& doc) {
    const std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    try {
        platform::Archive in(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        doc.Serialize(in);
    } catch (...) {
        return false;
    }
    for (const auto& item : doc.m_allItems) doc.m_shownItems.push_back(item.get());
    return true;
}

// The page size, margins and resolution the program's printer has when it prints to a PDF file.
void UseProgramPageLayout(QPdfWriter& writer) {
    QPrinter& printer = platform::SharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
}

// Qt's own warnings (a missing runtime folder, say) are no concern of tvk's user; a failure
// shows in the exit status, which tvk reports.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
    // Pages need no screen: the views are made but never shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Quiet);
    Request request;
    if (!ParseRequest(argc, argv, request)) {
        std::fputs("Usage: tarvik-print --title TITLE [--item N] < LIST > PDF\n", stderr);
        return kFailure;
    }
    QApplication application(argc, argv);
    platform::InstallFontSubstitutions();
    RegisterTarvikStrings();

    CTarvikDoc doc;
    if (!ReadItems(doc) || request.item < 0 || request.item > doc.GetShownCount()) return kFailure;
    doc.SetTitle(request.title);
    if (request.item > 0) doc.SetCurrentIndex(request.item - 1);

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool printed = false;
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("Tarvik"));
        writer.setTitle(platform::ToQString(request.title));
        UseProgramPageLayout(writer);
        if (request.item > 0) {
            CTarvikItemView view(doc);
            view.OnInitialUpdate();
            printed = platform::RunPrintJob(view, writer);
        } else {
            CTarvikListView view(doc);
            view.OnInitialUpdate();
            printed = platform::RunPrintJob(view, writer);
        }
    }
    const QByteArray& bytes = pdf.data();
    if (!printed || std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) !=
                        static_cast<size_t>(bytes.size()) ||
        std::fflush(stdout) != 0)
        return kFailure;
    return 0;
}
