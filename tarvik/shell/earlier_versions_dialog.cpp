// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/earlier_versions_dialog.h"

#include <QListWidget>
#include <QTimer>

#include "platform/qt/control_access.h"
#include "tarvik/model/version_changes.h"
#include "tarvik/resources/resource_ids.h"

namespace tarvik {
namespace {

// Fills the list with a plain row for each version, then adds the comparisons one at a time from
// zero-delay timers. A row's number is also its index in m_versions, so the widget must keep the
// order in which OnInitDialog added the rows. CompareNext and CompareAll share m_nextCompared, the
// first row still without a comparison. Open, Restore and activating a row all go through Choose,
// which stores the row before it ends the dialog.
QString RowText(const ListVersion& version) {
    return QStringLiteral("%1    %2    %3 %4")
        .arg(QString::fromStdString(VersionTimeText(version.time)), QString::fromStdString(version.by))
        .arg(version.itemCount)
        .arg(version.itemCount == 1 ? QStringLiteral("item") : QStringLiteral("items"));
}

}  // namespace

// The returned function keeps a reference to the current items but owns readItems, so the items
// must outlive every copy of the describer.
CEarlierVersionsDialog::Describer CEarlierVersionsDialog::AgainstItems(
    const OwnedItemList& now, std::function<OwnedItemList(std::string_view bytes)> readItems) {
    return [&now, readItems = std::move(readItems)](const ListVersion& version) -> std::string {
        try {
            return DescribeChanges(ChangesBetween(readItems(VersionStore::Read(version)), now));
        } catch (...) {  // damaged or gone: listed all the same
            return "cannot be read";
        }
    };
}

CEarlierVersionsDialog::CEarlierVersionsDialog(std::vector<ListVersion> versions, Describer describe, QWidget* parent,
                                               bool restoresFiles)
    : ModalDialog(IDD_EARLIER_VERSIONS, "dialog_earlier_versions", parent),
      m_versions(std::move(versions)),
      m_describe(std::move(describe)),
      m_restoresFiles(restoresFiles) {
    OnClicked(IDC_VERSION_OPEN, [this] { Choose(IDC_VERSION_OPEN); });
    OnClicked(IDC_VERSION_RESTORE, [this] { Choose(IDC_VERSION_RESTORE); });
}

bool CEarlierVersionsDialog::OnInitDialog() {
    ModalDialog::OnInitDialog();
    auto* list = static_cast<QListWidget*>(GetDlgItem(IDC_VERSION_LIST));
    for (const ListVersion& version : m_versions) list->addItem(RowText(version));
    // m_restoresFiles changes only this wording; the Restore button ends the dialog with the same
    // result in both cases.
    platform::SetControlText(GetDlgItem(IDC_VERSION_NOTE),
                             m_versions.empty() ? QStringLiteral("No earlier version of this list is kept yet.")
                                                : m_restoresFiles ? QStringLiteral("Open shows a version in a window of its own; Restore "
                                                                   "puts its file back, and this list takes it in.")
                                                  : QStringLiteral("Open shows a version in a window of its own; Restore "
                                                                   "puts its items into this list as unsaved changes."));
    connect(list, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(list, &QListWidget::itemActivated, this, [this] { Choose(IDC_VERSION_OPEN); });
    if (!m_versions.empty()) list->setCurrentRow(0);
    // Called directly as well, because an empty list never changes its current row and both
    // buttons must still be disabled.
    UpdateButtons();
    list->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this] { CompareNext(); });
    return false;
}

void CEarlierVersionsDialog::CompareNext() {
    // Ends the chain of timers. It also covers a call still pending after CompareAll has done the
    // remaining rows.
    if (m_nextCompared >= m_versions.size()) return;
    CompareOne();
    // Queued anew for each version, so input and painting get their turn in between. With three
    // versions, three calls compare and the fourth returns.
    QTimer::singleShot(0, this, [this] { CompareNext(); });
}

void CEarlierVersionsDialog::CompareOne() {
    auto* list = static_cast<QListWidget*>(GetDlgItem(IDC_VERSION_LIST));
    const ListVersion& version = m_versions[m_nextCompared];
    // setText replaces the whole row, so the time, name and count are built again in front of the
    // comparison.
    list->item(static_cast<int>(m_nextCompared))
        ->setText(RowText(version) + QStringLiteral("    ") + QString::fromStdString(m_describe(version)));
    ++m_nextCompared;
}

void CEarlierVersionsDialog::CompareAll() {
    while (m_nextCompared < m_versions.size()) CompareOne();
}

void CEarlierVersionsDialog::UpdateButtons() {
    const bool chosen = static_cast<QListWidget*>(GetDlgItem(IDC_VERSION_LIST))->currentRow() >= 0;
    GetDlgItem(IDC_VERSION_OPEN)->setEnabled(chosen);
    GetDlgItem(IDC_VERSION_RESTORE)->setEnabled(chosen);
}

void CEarlierVersionsDialog::Choose(int result) {
    // With no current row this is -1 and the dialog stays open.
    m_nChosen = static_cast<QListWidget*>(GetDlgItem(IDC_VERSION_LIST))->currentRow();
    if (m_nChosen >= 0) EndDialog(result);
}

}  // namespace tarvik
