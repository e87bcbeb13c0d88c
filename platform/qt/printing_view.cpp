// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/printing_view.h"

#include <QAction>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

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
    QPrintDialog dialog(&printer, m_window);
    if (dialog.exec() != QDialog::Accepted) return;
    Print(*this, printer);
}

void PrintingView::OnFilePrintPreview() {
    QPrintPreviewDialog dialog(&SharedPrinter(), m_window);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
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
