// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A modal dialog built from a template whose members are exchanged with its controls: the
// controls are filled just before the dialog first shows, OK (control 1, Enter) exchanges back
// with checks and ends the dialog with 1, Cancel (control 2, Escape, the close button) ends it
// with 2.
#include <QDialog>
#include <functional>

#include "platform/qt/data_exchange.h"
#include "platform/qt/dialog_builder.h"

namespace platform {

constexpr int IDC_OK = 1, IDC_CANCEL = 2;

class ModalDialog : public QDialog, public ExchangeWindow {
public:
    ModalDialog(const DialogTemplate& tmpl, QWidget* parent = nullptr, const BuildOptions& options = {});

    // Shows the dialog until it ends; returns the value given to EndDialog.
    int DoModal() { return exec(); }
    void EndDialog(int result) { done(result); }

    QWidget* GetDlgItem(int id) const;
    const DialogBaseUnits& BaseUnits() const { return m_units; }

protected:
    void DoDataExchange(DataExchange*) override {}
    // Fills the controls; true lets the focus go to the first tab stop, false says the dialog has
    // put it somewhere itself.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel() { EndDialog(IDC_CANCEL); }

    // Calls handler when button id is clicked (not while an exchange runs).
    void OnClicked(int id, std::function<void()> handler);

    void showEvent(QShowEvent* event) override;
    void accept() override { OnOK(); }
    // Escape and the window's close button come here.
    void reject() override { OnCancel(); }

private:
    void FocusFirstTabStop();

    DialogBaseUnits m_units;
    bool m_initialized = false;
};

}  // namespace platform
