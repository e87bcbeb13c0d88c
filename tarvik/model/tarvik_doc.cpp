// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/tarvik_doc.h"

#include "tarvik/model/app_settings.h"
#include "tarvik/model/item_pointer.h"

#include <algorithm>

namespace {
// Holds a document's items with its search and sort settings, and loads and stores the items.
// m_allItems owns them while m_shownItems only points to them, so the shown list is cleared before
// owned items go away. m_nCurrent is an index into the shown list and is checked at each lookup.
// Both FindItem overloads end in FindInList, which compares addresses, not contents.
template <class List>
bool FindInList(const List& list, const CTarvikItem* item, int& index) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (ItemPointer(list[i]) == item) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    return false;
}
}  // namespace

CTarvikDoc::CTarvikDoc() { ResetDocumentState(); }

CTarvikDoc::~CTarvikDoc() {
    m_shownItems.clear();
    while (!m_allItems.empty()) {
        // Moved out first, so the list no longer holds the item when it is destroyed at the end of
        // the pass.
        std::unique_ptr<CTarvikItem> last = std::move(m_allItems.back());
        m_allItems.pop_back();
    }
}

void CTarvikDoc::ResetDocumentState() {
    m_bShowAll = 1;
    m_bCaseSensitive = 0;
    m_bWholeWord = 0;
    m_nPriorityMask = SHOW_URGENT | SHOW_IMPORTANT | SHOW_OPTIONAL;
    m_nDateMode = DATE_RANGE;
    // The sort settings are copied, so a later change in AppSettings reaches this document only at
    // its next reset.
    m_bAutoSort = AppSettings().m_bAutoSort;
    m_nSortKey = AppSettings().m_nDefSortKey;
    m_nCurrent = 0;
    m_strFindTask.clear();
    m_strFindNote.clear();
    m_dateFrom = DATE_UNSET;
    m_dateTo = DATE_UNSET;
}

void CTarvikDoc::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        ar.WriteWord(static_cast<uint16_t>(m_allItems.size()));
        for (const auto& item : m_allItems) {
            ar.WriteObjectTag(CTarvikItem::kArchiveClass);
            item->Serialize(ar);
        }
        return;
    }
    OwnedItemList loaded;
    // The texts take at most what is left of the file.
    auto arena = std::make_shared<TextArena>(std::max<size_t>(ar.Remaining(), 1));
    ReadListItems(ar, [&](size_t most) { loaded.reserve(most); },
                  [&](const ItemView& item) { loaded.push_back(std::make_unique<CTarvikItem>(item, arena)); });
    // Reached only when all items were read: an exception before this leaves both lists as they
    // were. The replaced items die with loaded on return, and the shown list stays empty until it
    // is filled again.
    m_shownItems.clear();
    m_allItems.swap(loaded);
}

CTarvikItem* CTarvikDoc::GetCurrentItem() const {
    // An index of 0 with nothing shown gives null, so callers must check.
    if (m_nCurrent < 0 || m_nCurrent >= GetShownCount()) return nullptr;
    return m_shownItems[m_nCurrent];
}

void CTarvikDoc::SetCurrentIndex(int i) {
    // An index out of range leaves the current one unchanged, but the edit visit is still checked.
    if (i >= 0 && i < GetShownCount()) m_nCurrent = static_cast<int16_t>(i);
    EndEditVisitUnlessCurrent();
}

bool CTarvikDoc::FindItem(const OwnedItemList& list, const CTarvikItem* item, int& index) {
    return FindInList(list, item, index);
}

bool CTarvikDoc::FindItem(const ItemList& list, const CTarvikItem* item, int& index) {
    return FindInList(list, item, index);
}
