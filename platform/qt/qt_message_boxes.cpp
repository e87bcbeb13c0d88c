// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/qt_message_boxes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>

#include "platform/qt/qt_text.h"

namespace platform {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton DefaultButton(const MessageRequest& request) {
    switch (DefaultAnswer(request)) {
    case IDCANCEL: return QMessageBox::Cancel;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// The box sizes itself to its text alone, so a short text would cut the caption in the title bar.
// A strut as wide as the caption, with room for the title bar's icon and buttons, keeps it whole.
void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int decorations = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = title.horizontalAdvance(box.windowTitle()) + decorations;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

QtMessageBoxes::QtMessageBoxes(std::string appTitle) : m_appTitle(std::move(appTitle)) {}

std::unique_ptr<QMessageBox> QtMessageBoxes::Create(const MessageRequest& request, QWidget* parent) const {
    auto box = std::make_unique<QMessageBox>(ToQtIcon(request.icon), ToQString(m_appTitle), ToQString(request.text),
                                             ToQtButtons(request.buttons), parent);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(DefaultButton(request));
    FitCaption(*box);
    return box;
}

int QtMessageBoxes::ResultOf(int standardButton) {
    switch (standardButton) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
    }
}

int QtMessageBoxes::Show(const MessageRequest& request) {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    const auto box = Create(request, parent);
    box->exec();
    // Closing the box without a button answers as its escape button would.
    QAbstractButton* clicked = box->clickedButton();
    return ResultOf(clicked ? box->standardButton(clicked) : QMessageBox::Cancel);
}

void QtBeep::Beep() { QApplication::beep(); }

}  // namespace platform
