#pragma once
// A modal dialog built from a template whose members are exchanged with its controls: the
// initial exchange fills the controls, OK (control 1, Enter) exchanges back with checks and ends
// the dialog with 1, Cancel (control 2, Escape, the close button) ends it with 2.
#include <QDialog>

#include "platform/qt/data_exchange.h"
#include "platform/qt/dialog_builder.h"

namespace platform {

constexpr int IDC_OK = 1, IDC_CANCEL = 2;

class ModalDialog : public QDialog, public ExchangeWindow {
public:
    ModalDialog(const DialogTemplate& tmpl, QWidget* parent = nullptr, const BuildOptions& options = {});

    // Shows the dialog until it ends; returns the value given to EndDialog.
    int DoModal();
    void EndDialog(int result) { done(result); }

    void DoDataExchange(DataExchange*) override {}
    // Fills the controls; true lets the focus go to the first tab stop.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel() { EndDialog(IDC_CANCEL); }

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

    const DialogBaseUnits& BaseUnits() const { return m_units; }

private:
    DialogBaseUnits m_units;
};

}  // namespace platform
