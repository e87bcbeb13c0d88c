// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/printing_view.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <filesystem>

#include "platform/core/message_box.h"
#include "platform/qt/print_job.h"
#include "platform/qt/shared_printer.h"

namespace platform {
namespace {

// While the preview collects its pages it paints on a picture engine; its Print button asks for
// the same job again on the real printer.
bool IsPreviewing(QPrinter& printer) {
    const QPaintEngine* engine = printer.paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

// Spoolers list the job by this name, and a PDF file keeps it as its title.
void NameJob(QPrinter& printer, const Document& document) {
    printer.setDocName(QString::fromLocal8Bit(document.GetTitle()));
}

// Beside the list and after it, never the list itself (one named *.pdf); a list never saved goes to
// the home folder.
QString PdfFileFor(const Document& document) {
    if (document.GetPathName().empty())
        return QDir::home().filePath(QString::fromLocal8Bit(document.GetTitle()) + QStringLiteral(".pdf"));
    const std::filesystem::path list(document.GetPathName());
    std::filesystem::path pdf = std::filesystem::path(list).replace_extension(".pdf");
    if (pdf == list) pdf += ".pdf";
    return QString::fromLocal8Bit(pdf.string());
}

// The file offered when the job goes to a PDF file, at once or after the user picks that printer.
void OfferPdfFile(QPrinter& printer, QWidget& dialog, const Document& document) {
    const QString file = PdfFileFor(document);
    if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(file);
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) field->setText(file);
}

void Print(PrintingView& view, QPrinter& printer) {
    const bool preview = IsPreviewing(printer);
    if (!RunPrintJob(view, printer, preview ? PageSelection{} : SelectionOf(printer), preview))
        ShowMessage(print_cmd::FailedToStartMessage);
}

}  // namespace

const CommandMap* PrintingView::GetCommandMap() const {
    using M = CommandsOf<PrintingView>;
    static const CommandMap map{
        M::Command<&PrintingView::OnFilePrint>(print_cmd::FilePrint),
        M::Command<&PrintingView::OnFilePrintPreview>(print_cmd::FilePrintPreview),
    };
    return &map;
}

void PrintingView::OnFilePrint() {
    QPrinter& printer = SharedPrinter();
    NameJob(printer, GetPrintedDocument());
    QPrintDialog dialog(&printer, m_window);
    OfferPdfFile(printer, dialog, GetPrintedDocument());
    if (dialog.exec() != QDialog::Accepted) return;
    Print(*this, printer);
}

void PrintingView::OnFilePrintPreview() {
    QPrinter& printer = SharedPrinter();
    NameJob(printer, GetPrintedDocument());
    QPrintPreviewDialog dialog(&printer, m_window);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    OfferPdfFile(printer, dialog, GetPrintedDocument());
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    if (pages) pages->fitInView();
    // Through the dialog's own button, so that its tool bar shows the choice.
    if (auto* facing = dialog.findChild<QAction*>(QStringLiteral("facingModeAction")); facing && PreviewPageCount() == 2)
        facing->trigger();
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [this](QPrinter* printer) { Print(*this, *printer); });
    dialog.exec();
    if (!pages) return;
    // The overview of all pages is no count to keep.
    if (pages->viewMode() == QPrintPreviewWidget::SinglePageView) PreviewPageCount() = 1;
    if (pages->viewMode() == QPrintPreviewWidget::FacingPagesView) PreviewPageCount() = 2;
}

}  // namespace platform
