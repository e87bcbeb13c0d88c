// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/earlier_versions.h"

#include "platform/core/document_io.h"
#include "platform/core/file_io.h"
#include "platform/core/message_box.h"
#include "platform/core/status_note.h"
#include "platform/core/string_table.h"
#include "tarvik/exchange/calendar_store.h"
#include "tarvik/exchange/ical_reader.h"
#include "tarvik/exchange/list_ical.h"
#include "tarvik/model/list_versions.h"
#include "tarvik/model/version_changes.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/earlier_versions_dialog.h"

namespace tarvik {
namespace {
constexpr unsigned IDS_VERSION_RESTORED = 61;
}  // namespace

void ShowEarlierVersions(CTarvikDoc& doc, platform::MultiDocTemplate& docTemplate, QWidget* parent) {
    const std::string path = doc.GetPathName();
    const bool calendar = CalendarStore::FormOf(path).has_value();
    const CEarlierVersionsDialog::ItemReader readItems = [calendar](std::string_view bytes) {
        return calendar ? ItemsFromIcs(bytes) : ReadListItems(bytes);
    };
    CEarlierVersionsDialog dialog(VersionStore().Versions(path), doc.m_allItems, parent, readItems);
    const int result = dialog.DoModal();
    if (result != IDC_VERSION_OPEN && result != IDC_VERSION_RESTORE) return;
    const ListVersion& version = dialog.Versions()[static_cast<size_t>(dialog.m_nChosen)];
    std::string bytes;
    OwnedItemList items;
    try {
        bytes = VersionStore::Read(version);
        items = readItems(bytes);
    } catch (const IcalReadError& e) {
        platform::ShowMessageText(version.file + "\n" + e.what(), platform::MessageButtons::Ok,
                                  platform::MessageIcon::Exclamation);
        return;
    } catch (...) {
        platform::ReportFileFailure(version.file, std::current_exception(), platform::FileOperation::Reading);
        return;
    }
    if (result == IDC_VERSION_RESTORE && calendar) {
        // A calendar keeps what the list cannot show: its file goes back byte for byte, and the
        // window takes the tasks that differ in, as it takes another program's change.
        try {
            platform::WriteFileAtomically(path, bytes, 0666, platform::ExistingMode::Keep, nullptr, nullptr,
                                          [&doc](const std::string& real, const platform::FileRecord*) {
                                              KeepVersionOfTaskFile(real, doc.GetItemCount());
                                          });
        } catch (...) {
            platform::ReportFileFailure(path, std::current_exception(), platform::FileOperation::Writing);
            return;
        }
        doc.TakeOutsideChanges();
        platform::ShowStatusNote("The calendar is back as it was at " + VersionTimeText(version.time) + ".");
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
