// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/earlier_versions.h"

#include "platform/core/document_io.h"
#include "platform/core/status_note.h"
#include "platform/core/string_table.h"
#include "tarvik/model/version_changes.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/earlier_versions_dialog.h"

namespace tarvik {
namespace {
constexpr unsigned IDS_VERSION_RESTORED = 61;
}  // namespace

void ShowEarlierVersions(CTarvikDoc& doc, platform::MultiDocTemplate& docTemplate, QWidget* parent) {
    CEarlierVersionsDialog dialog(VersionStore().Versions(doc.GetPathName()), doc.m_allItems, parent);
    const int result = dialog.DoModal();
    if (result != IDC_VERSION_OPEN && result != IDC_VERSION_RESTORE) return;
    const ListVersion& version = dialog.Versions()[static_cast<size_t>(dialog.m_nChosen)];
    OwnedItemList items;
    try {
        items = ReadListItems(VersionStore::Read(version));
    } catch (...) {
        platform::ReportFileFailure(version.file, std::current_exception(), platform::FileOperation::Reading);
        return;
    }
    if (result == IDC_VERSION_RESTORE) {
        doc.ReplaceItems(std::move(items), "Restore");
        platform::ShowStatusNote(platform::FormatString(IDS_VERSION_RESTORED, VersionTimeText(version.time)));
        return;
    }
    // A list of its own, as if new: Save asks for a name, and its history starts here.
    auto* copy = static_cast<CTarvikDoc*>(docTemplate.OpenNewDocument());
    if (!copy) return;
    copy->ReplaceItems(std::move(items), "Open");
    copy->ForgetUndoSteps();
    copy->SetModifiedFlag(false);
    copy->SetTitle(doc.GetTitle() + " (" + VersionTimeText(version.time) + ")");
    docTemplate.UpdateFrameTitles();
}

}  // namespace tarvik
