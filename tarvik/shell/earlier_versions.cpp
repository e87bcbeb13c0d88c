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

#include <algorithm>
#include <filesystem>

namespace tarvik {
namespace {
constexpr unsigned IDS_VERSION_RESTORED = 61;

// A task folder keeps the versions of its task files one by one: every version of every task
// file the folder held, newest first.
std::vector<ListVersion> VersionsOfFolder(const std::string& folder) {
    const VersionStore store;
    std::vector<ListVersion> versions;
    for (const std::string& task : store.ListsIn(folder))
        for (ListVersion& version : store.Versions(task)) versions.push_back(std::move(version));
    std::sort(versions.begin(), versions.end(), [](const ListVersion& a, const ListVersion& b) {
        return a.time != b.time ? a.time > b.time : a.serial > b.serial;
    });
    return versions;
}

// A task file's version: its task, and whether the folder still has that file.
std::string DescribeTaskVersion(const ListVersion& version) {
    std::string task = "cannot be read";
    try {
        const OwnedItemList items = ItemsFromIcs(VersionStore::Read(version));
        if (!items.empty()) task = "\"" + items.front()->m_strTask + "\"";
    } catch (...) {  // damaged or gone: listed all the same
    }
    return task + (std::filesystem::exists(version.list) ? ", changed since" : ", removed since");
}
}  // namespace

void ShowEarlierVersions(CTarvikDoc& doc, platform::MultiDocTemplate& docTemplate, QWidget* parent) {
    const std::string path = doc.GetPathName();
    const auto form = CalendarStore::FormOf(path);
    const bool calendar = form.has_value();
    const auto readItems = [calendar](std::string_view bytes) {
        return calendar ? ItemsFromIcs(bytes) : ReadListItems(bytes);
    };
    const bool folder = form == CalendarStore::Form::Vdir;
    CEarlierVersionsDialog dialog(folder ? VersionsOfFolder(path) : VersionStore().Versions(path),
                                  folder ? DescribeTaskVersion : CEarlierVersionsDialog::AgainstItems(doc.m_allItems, readItems),
                                  parent, calendar);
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
        // A calendar keeps what the list cannot show: its file (a task folder: the task's file)
        // goes back byte for byte, and the window takes the tasks that differ in, as it takes
        // another program's change.
        try {
            platform::WriteFileAtomically(version.list, bytes, 0666, platform::ExistingMode::Keep, nullptr, nullptr,
                                          [&doc](const std::string& real, const platform::FileRecord*) {
                                              KeepVersionOfTaskFile(real, doc.GetItemCount());
                                          });
        } catch (...) {
            platform::ReportFileFailure(version.list, std::current_exception(), platform::FileOperation::Writing);
            return;
        }
        doc.TakeOutsideChanges();
        platform::ShowStatusNote((folder ? "The task is back as it was at " : "The calendar is back as it was at ") +
                                 VersionTimeText(version.time) + ".");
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
