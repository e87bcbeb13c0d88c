// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Dialogs run by a dialog procedure, as the saver's configuration and password dialogs are written:
// the dialog is built from its template, WM_INITDIALOG starts it and every button click comes in
// as WM_COMMAND with the button's id (Esc and the close box as IDCANCEL).
#include <QDialog>

#include <functional>
#include <string>

#include "oculix/resources/saver_dialogs.h"
#include "oculix/saver/saver_window_api.h"

namespace oculix {

enum : unsigned { WM_INITDIALOG = 0x0110, WM_COMMAND = 0x0111 };
enum : int { IDOK = 1, IDCANCEL = 2 };

class SaverDialog;
using HDLG = SaverDialog*;
using DLGPROC = LRESULT (*)(HDLG dialog, unsigned message, WPARAM wParam, LPARAM lParam);

class SaverDialog : public QDialog {
    Q_OBJECT
public:
    SaverDialog(SaverDialogId id, DLGPROC proc, QWidget* owner);
    // Sends WM_INITDIALOG; when the procedure returns TRUE the focus goes to the first tab stop.
    void Initialize();
    QWidget* Item(int id) const;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    DLGPROC m_proc;
    bool m_overSaver = false;  // over the saver's window, which bypasses the window manager
};

// Runs a dialog modally and gives its result; tests replace how it runs so none blocks.
using DialogRunner = std::function<int(SaverDialog&)>;
int DialogBox(SaverDialogId id, QWidget* owner, DLGPROC proc);
void SetDialogRunner(DialogRunner runner);  // empty: the real modal run

void EndDialog(HDLG dialog, int result);
QWidget* GetDlgItem(HDLG dialog, int id);
void CheckDlgButton(HDLG dialog, int id, int state);
int IsDlgButtonChecked(HDLG dialog, int id);
void AddComboString(HDLG dialog, int id, const std::string& text);
void SetComboSelection(HDLG dialog, int id, int index);
int GetComboSelection(HDLG dialog, int id);  // -1 when nothing is chosen
void EnableWindow(QWidget* control, bool enable);
void ShowWindow(QWidget* control, bool show);
void SetDlgItemTitle(HDLG dialog, const std::string& caption);
// The text of an edit field as Windows-1252 bytes; the field is emptied and its text overwritten,
// since it may hold a password.
std::string TakeDlgItemText(HDLG dialog, int id);
// WM_NEXTDLGCTL with a control: the focus moves there.
void NextDlgCtl(HDLG dialog, QWidget* control);

}  // namespace oculix
