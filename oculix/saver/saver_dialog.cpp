// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/saver_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include "oculix/saver/saver_icon.h"
#include "platform/qt/control_access.h"
#include "platform/qt/password_edit.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/qt_text.h"

// Last: Xlib's macros (None, Status, ...) would clash with the names above.
#include <X11/Xlib.h>

namespace oculix {
namespace {
DialogRunner g_runner;

// Qt names a window without a title after the program; a dialog made without a caption has none.
void ClearWindowName(QWidget& window) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return;
    XChangeProperty(display, window.winId(), XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace, nullptr, 0);
    XFlush(display);
}
}  // namespace

SaverDialog::SaverDialog(SaverDialogId id, DLGPROC proc, QWidget* owner) : QDialog(owner), m_proc(proc) {
    platform::BuildOptions options;
    options.icon = [](const std::string&) { return SaverIcon(); };
    platform::BuildDialog(SaverDialogTemplate(id), *this, options);
    // The window manager stacks its windows below one it does not manage, such as the saver's, so a
    // dialog over the saver must bypass it as well to be seen.
    m_overSaver = owner && owner->window()->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
    if (m_overSaver) setWindowFlags(windowFlags() | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    for (QWidget* control : platform::FormControls(*this)) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (!button) continue;
        const int controlId = platform::ControlId(control);
        connect(button, &QAbstractButton::clicked, this,
                [this, controlId] { m_proc(this, WM_COMMAND, static_cast<WPARAM>(controlId), 0); });
    }
}

void SaverDialog::Initialize() {
    if (m_proc(this, WM_INITDIALOG, 0, 0)) {
        for (QWidget* control : platform::FormControls(*this))
            if (control->isEnabled() && !control->isHidden() && (control->focusPolicy() & Qt::TabFocus)) {
                control->setFocus();
                break;
            }
    }
}

void SaverDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (windowTitle().isEmpty()) ClearWindowName(*this);
    // A window that another program opens meanwhile may take the focus: what is typed, a password
    // perhaps, must still reach this dialog. The grab needs the window on the screen, as it is once
    // the dialog's event loop runs.
    if (m_overSaver)
        QTimer::singleShot(0, this, [this] {
            if (QWindow* window = windowHandle()) window->setKeyboardGrabEnabled(true);
        });
}

QWidget* SaverDialog::Item(int id) const { return platform::FindControl(*this, id); }

void SaverDialog::reject() { m_proc(this, WM_COMMAND, IDCANCEL, 0); }

int DialogBox(SaverDialogId id, QWidget* owner, DLGPROC proc) {
    SaverDialog dialog(id, proc, owner);
    dialog.Initialize();
    return g_runner ? g_runner(dialog) : dialog.exec();
}

void SetDialogRunner(DialogRunner runner) { g_runner = std::move(runner); }

void EndDialog(HDLG dialog, int result) { dialog->done(result); }

QWidget* GetDlgItem(HDLG dialog, int id) { return dialog->Item(id); }

void CheckDlgButton(HDLG dialog, int id, int state) { platform::SetButtonCheck(dialog->Item(id), state); }

int IsDlgButtonChecked(HDLG dialog, int id) { return platform::GetButtonCheck(dialog->Item(id)); }

void AddComboString(HDLG dialog, int id, const std::string& text) {
    if (auto* combo = qobject_cast<QComboBox*>(dialog->Item(id))) combo->addItem(platform::ToQString(text));
}

void SetComboSelection(HDLG dialog, int id, int index) {
    if (auto* combo = qobject_cast<QComboBox*>(dialog->Item(id))) combo->setCurrentIndex(index);
}

int GetComboSelection(HDLG dialog, int id) {
    auto* combo = qobject_cast<QComboBox*>(dialog->Item(id));
    return combo ? combo->currentIndex() : -1;
}

void EnableWindow(QWidget* control, bool enable) {
    if (control) control->setEnabled(enable);
}

void ShowWindow(QWidget* control, bool show) {
    if (control) control->setVisible(show);
}

void SetDlgItemTitle(HDLG dialog, const std::string& caption) { dialog->setWindowTitle(platform::ToQString(caption)); }

std::string TakeDlgItemText(HDLG dialog, int id) {
    auto* edit = qobject_cast<QLineEdit*>(dialog->Item(id));
    return edit ? platform::TakePasswordText(*edit) : std::string();
}

void NextDlgCtl(HDLG, QWidget* control) {
    if (control) control->setFocus();
}

}  // namespace oculix
