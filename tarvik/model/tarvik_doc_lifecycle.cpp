// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// New, open and save: a new list starts with one fresh item; an opened list is shown unfiltered,
// sorted when auto sort is on; every successful open and save becomes the most recent list
// unless the document's owner says otherwise. A
// list that another program changed is read again in place.
#include <algorithm>
#include <filesystem>

#include "platform/core/wait_cursor.h"
#include "tarvik/model/list_versions.h"
#include "tarvik/model/low_resources.h"
#include "tarvik/model/most_recent_list.h"
#include "tarvik/model/report_exception.h"
#include "tarvik/model/tarvik_doc.h"

namespace {
// The profile keeps full paths, so that the list is found again from any working folder.
void RecordMostRecent(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    SetMostRecentList(error ? path : full.lexically_normal().string());
}
}  // namespace

bool CTarvikDoc::OnNewDocument() {
    if (CheckLowResources(true)) return false;
    if (!Document::OnNewDocument()) return false;
    try {
        ResetDocumentState();
        auto item = std::make_unique<CTarvikItem>();
        CTarvikItem* first = item.get();
        m_allItems.push_back(std::move(item));
        m_shownItems.push_back(first);
        return true;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

bool CTarvikDoc::OnOpenDocument(const std::string& path) {
    if (CheckLowResources(true)) return false;
    if (!ReadList(path)) return false;
    try {
        platform::WaitCursor wait;
        if (m_bRecordMostRecent) RecordMostRecent(path);
        ResetDocumentState();
        ApplyFilter();
        if (m_bAutoSort) SortBothLists();
        NotifyCurrentItem();
        NotifyAllItems();
        return true;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

namespace {
// What the window holds goes into the earlier versions before the outside change replaces it:
// what it read, or with unsaved changes the list with them, which the reload would lose.
void KeepWindowContents(CTarvikDoc& doc) {
    try {
        platform::Archive ar;
        doc.Serialize(ar);
        const auto& bytes = ar.Bytes();
        KeepVersionOfBytes(doc.GetRecordedPath(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (...) {  // out of memory: the reload goes on
    }
}
}  // namespace

bool CTarvikDoc::OnReloadDocument() {
    if (CheckLowResources(true)) return false;
    const int current = m_nCurrent;
    KeepWindowContents(*this);
    // The items as they were stay for Undo; the shown list points into them until the read succeeds.
    UndoArrangement before = CurrentArrangement();
    before.itemsReplaced = true;
    before.replaced = std::move(m_allItems);
    m_allItems.clear();
    if (!Document::OnReloadDocument()) {
        m_allItems = std::move(before.replaced);
        return false;
    }
    RecordUndoStep("Reload", static_cast<int16_t>(current), true, std::move(before));
    MarkUndoStepsModified();
    try {
        ApplyFilter();
        if (m_bAutoSort) SortBothLists();
        m_nCurrent = static_cast<int16_t>(std::clamp(current, 0, std::max(GetShownCount() - 1, 0)));
        NotifyCurrentItem();
        NotifyAllItems();
        return true;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

void CTarvikDoc::KeepReplacedFile(const std::string& realPath, const platform::FileRecord* replaced) {
    KeepVersionOfFile(realPath, replaced);
}

bool CTarvikDoc::OnSaveDocument(const std::string& path) {
    if (!WriteList(path)) return false;
    MarkUndoStepsModified();
    try {
        if (m_bRecordMostRecent) RecordMostRecent(path);
    } catch (...) {
        ReportException(std::current_exception());  // the list is saved; only the profile missed it
    }
    return true;
}

bool CTarvikDoc::ReadList(const std::string& path) { return Document::OnOpenDocument(path); }

bool CTarvikDoc::WriteList(const std::string& path) { return Document::OnSaveDocument(path); }
