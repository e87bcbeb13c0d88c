// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/document.h"

#include <algorithm>

#include "platform/core/content_hash.h"
#include "platform/core/cp1252.h"
#include "platform/core/document_io.h"
#include "platform/core/message_box.h"
#include "platform/core/string_table.h"

namespace platform {
namespace {
// The path copied while a failure can still be reported, since after a read or a save nothing may
// fail. Small, so that the work that takes it still fits a function without allocating.
struct PathCopy {
    const std::string& path;
    std::string copy;
    void Take() { copy = path; }
};
}  // namespace

void Document::SetPathName(std::string path) {
    m_strTitle = TitleOfPath(path);
    m_strPathName = std::move(path);
}

std::string Document::TitleForMessages() const { return Utf8ToCp1252ForDisplay(m_strTitle); }

std::string Document::TitleOfPath(const std::string& path) const {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> Document::WatchedPaths() const {
    if (m_strRecordedPath.empty()) return {};
    return {m_strRecordedPath};
}

void Document::AddView(View* view) {
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
}

void Document::RemoveView(View* view) { std::erase(m_views, view); }

void Document::UpdateAllViews(View* sender, long lHint, Object* pHint) {
    // A copy: a view may close itself or another view while it updates.
    const std::vector<View*> views = m_views;
    for (View* view : views)
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(sender, lHint, pHint);
}

bool Document::OnNewDocument() {
    DeleteContents();
    m_fileRecord.reset();
    m_strRecordedPath.clear();
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const std::string& path) {
    DeleteContents();
    // Modified while half read, so that nothing offers to keep a half-read document unchanged.
    SetModifiedFlag(true);
    PathCopy recorded{path, {}};
    auto load = [this, &recorded](Archive& ar) {
        recorded.Take();
        Serialize(ar);
    };
    FileRecord record;
    if (!ReadDocumentFile(path, load, &record)) {
        DeleteContents();
        return false;
    }
    m_fileRecord = record;
    m_strRecordedPath.swap(recorded.copy);
    SetModifiedFlag(false);
    return true;
}

bool Document::OnReloadDocument() {
    auto load = [this](Archive& ar) {
        DeleteContents();
        Serialize(ar);
    };
    FileRecord record;
    if (TryReadDocumentFile(m_strRecordedPath, load, &record)) {
        ShowMessageText(FormatString(file_message::ReloadFailed, TitleForMessages()), MessageButtons::Ok,
                        MessageIcon::Exclamation, file_message::ReloadFailed);
        return false;
    }
    m_fileRecord = record;
    SetModifiedFlag(false);
    return true;
}

FileChange Document::CompareFileWithDisk(FileRecord* now) const {
    return m_fileRecord ? CompareWithDisk(*m_fileRecord, m_strRecordedPath, now) : FileChange::None;
}

bool Document::FileHoldsContents(const FileRecord& now) {
    try {
        Archive ar;
        Serialize(ar);
        const std::string_view bytes(reinterpret_cast<const char*>(ar.Bytes().data()), ar.Bytes().size());
        return static_cast<off_t>(bytes.size()) == now.size && HashOf(bytes) == now.hash;
    } catch (...) {
        return false;  // contents that cannot be stored are no match for any file
    }
}

bool Document::OnSaveDocument(const std::string& path) {
    PathCopy recorded{path, {}};
    auto store = [this, &recorded] {
        recorded.Take();
        Archive ar;
        Serialize(ar);
        return std::string(ar.Bytes().begin(), ar.Bytes().end());
    };
    const FileRecord* expected = m_fileRecord && path == m_strRecordedPath ? &*m_fileRecord : nullptr;
    FileRecord written;
    auto keep = [this](const std::string& realPath, const FileRecord* replaced) { KeepReplacedFile(realPath, replaced); };
    if (!WriteDocumentFile(path, store, 0666, expected, &written, keep)) return false;
    m_fileRecord = written;
    m_strRecordedPath.swap(recorded.copy);
    SetModifiedFlag(false);
    return true;
}

}  // namespace platform
