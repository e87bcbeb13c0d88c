// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/calendar_list_doc.h"

#include "tarvik/cli/list_file.h"

// Reading picks the calendar store or the base class by the path's form, saving by whether the
// path is the store's own.
bool CalendarListDoc::ReadList(const std::string& path) {
    if (!CalendarStore::FormOf(path)) return CTarvikDoc::ReadList(path);
    auto store = std::make_unique<CalendarStore>();
    OwnedItemList items;
    if (!ReadCalendarItems(path, *store, items)) return false;
    // Nothing of the document changes until the read has succeeded.
    m_shownItems.clear();
    m_allItems = std::move(items);
    m_store = std::move(store);
    return true;
}

bool CalendarListDoc::WriteList(const std::string& path) {
    if (!m_store || m_store->GetPath() != path) return CTarvikDoc::WriteList(path);
    return WriteCalendarItems(*m_store, *this);
}
