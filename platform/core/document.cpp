// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/document.h"

#include <algorithm>

#include "platform/core/document_io.h"

namespace platform {

void Document::SetPathName(std::string path) {
    auto slash = path.rfind('/');
    m_strTitle = slash == std::string::npos ? path : path.substr(slash + 1);
    m_strPathName = std::move(path);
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
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const std::string& path) {
    DeleteContents();
    // Modified while half read, so that nothing offers to keep a half-read document unchanged.
    SetModifiedFlag(true);
    auto load = [this](std::string_view bytes) {
        Archive ar(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        Serialize(ar);
    };
    if (!ReadDocumentFile(path, load)) {
        DeleteContents();
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool Document::OnSaveDocument(const std::string& path) {
    auto store = [this] {
        Archive ar;
        Serialize(ar);
        return std::string(ar.Bytes().begin(), ar.Bytes().end());
    };
    if (!WriteDocumentFile(path, store)) return false;
    SetModifiedFlag(false);
    return true;
}

}  // namespace platform
