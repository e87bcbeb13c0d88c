// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A view that prints: its printing operations, which a print job calls in this order (begin,
// then for each page prepare and print, then end), and the File Print and Print Preview commands
// that run such a job on the shared printer.
#include "platform/core/command_target.h"
#include "platform/core/device_context.h"
#include "platform/core/document.h"
#include "platform/core/print_info.h"

class QWidget;

namespace platform {

namespace print_cmd {
constexpr unsigned FilePrint = 57607;
constexpr unsigned FilePrintPreview = 57608;
constexpr unsigned FailedToStartMessage = 61702;  // "Could not start the print job."
}  // namespace print_cmd

class PrintingView : public CommandTarget {
public:
    // window: the view's own window, over which the print dialogs open.
    explicit PrintingView(QWidget& window) : m_window(&window) {}

    virtual void OnBeginPrinting(DeviceContext& dc, PrintInfo& info) = 0;
    virtual void OnPrepareDC(DeviceContext&, const PrintInfo* = nullptr) {}
    virtual void OnPrint(DeviceContext& dc, PrintInfo& info) = 0;
    virtual void OnEndPrinting(DeviceContext&, PrintInfo&) {}
    // The document printed: the job, and the PDF file it may go to, are named after it.
    virtual const Document& GetPrintedDocument() const = 0;

    // The print dialog on the shared printer, then the job; a job that fails is reported.
    void OnFilePrint();
    // Qt's preview on the shared printer, modal over the view; its pages come from the same job.
    // It shows one page or two side by side as PreviewPageCount() says, and keeps the choice there.
    void OnFilePrintPreview();

protected:
    const CommandMap* GetCommandMap() const override;

private:
    QWidget* m_window;
};

}  // namespace platform
