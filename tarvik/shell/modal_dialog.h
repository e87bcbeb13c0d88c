#pragma once
// A modal dialog of the program, built from its template: OK exchanges the members and ends with 1,
// Cancel, Escape and Close end with 2, "&Help" and F1 ask for the dialog's help topic, and the members
// are loaded into the controls before the dialog first shows.
#include <QDialog>
#include <functional>
#include <string>

#include "platform/qt/data_exchange.h"
#include "platform/qt/dialog_builder.h"

namespace tarvik {

class ModalDialog : public QDialog, public platform::ExchangeWindow {
public:
    // helpTopic names the page that "&Help" opens; empty for a dialog without one.
    ModalDialog(int templateId, std::string helpTopic, QWidget* parent = nullptr,
                const platform::BuildOptions& options = {});

    // Shows the dialog and waits until it ends; returns the value it ended with.
    int DoModal();
    void EndDialog(int result);

    QWidget* GetDlgItem(int id) const;

protected:
    // Loading exchange; true lets the focus go to the first tab stop, false says the dialog has
    // put it somewhere itself.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void DoDataExchange(platform::DataExchange*) override {}

    // Calls handler when button id is clicked (not while an exchange runs).
    void OnClicked(int id, std::function<void()> handler);

    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void FocusFirstTabStop();

    bool m_initialized = false;
};

}  // namespace tarvik
