// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Ordering of the document's lists by m_nSortKey. A single item is placed by a linear walk that
// stops at the first greater element; a whole list is ordered by a stable sort on precomputed keys,
// which gives the same order as inserting its items one by one into an empty list.
#include "tarvik/model/item_pointer.h"
#include "tarvik/model/rank_order.h"
#include "tarvik/model/tarvik_doc.h"

#include "platform/core/collation.h"
#include "platform/core/collation_keys.h"

#include <algorithm>
#include <string>

namespace {

bool IsGreater(int sortKey, const CTarvikItem& existing, const CTarvikItem& item) {
    switch (sortKey) {
    case SORT_BY_DATE: return existing.m_date > item.m_date;
    case SORT_BY_PRIORITY: return existing.m_nPriority > item.m_nPriority;
    case SORT_BY_TASK: return platform::CompareText(existing.m_strTask, item.m_strTask) > 0;
    default: return false;  // an unknown key appends
    }
}

// Where the item goes in the list without its element at index skip (none when skip is past the end).
template <class List>
size_t SortedPlace(int sortKey, const List& list, const CTarvikItem& item, size_t skip) {
    for (size_t i = 0; i < list.size(); ++i)
        if (i != skip && IsGreater(sortKey, *ItemPointer(list[i]), item)) return i > skip ? i - 1 : i;
    return skip < list.size() ? list.size() - 1 : list.size();
}

// Moves the element at index from to its sorted place among the others; returns that index.
// The place is found before anything moves, and moving allocates nothing.
template <class List>
size_t MoveToSortedPlace(int sortKey, List& list, size_t from) {
    const size_t to = SortedPlace(sortKey, list, *ItemPointer(list[from]), from);
    auto at = [&](size_t i) { return list.begin() + static_cast<std::ptrdiff_t>(i); };
    if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
    else if (to > from)
        std::rotate(at(from), at(from + 1), at(to + 1));
    return to;
}

template <class List, class Element>
int InsertAtSortedPlace(int sortKey, List& list, Element item) {
    const size_t place = SortedPlace(sortKey, list, *ItemPointer(item), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), std::move(item));
    return static_cast<int>(place);
}

// Items lie scattered in memory, and a list in sorted order visits them at random: asking for
// an item a few steps ahead keeps the walk from waiting on each one.
template <class List>
void Prefetch(const List& list, size_t i) {
    constexpr size_t kAhead = 16;
    if (i + kAhead < list.size()) __builtin_prefetch(ItemPointer(list[i + kAhead]));
}

// Every allocation happens before the list is touched, so a failure leaves it as it was.
template <class List>
void ApplyOrder(List& list, const std::vector<uint32_t>& order) {
    List sorted;
    sorted.reserve(list.size());
    for (uint32_t i : order) sorted.push_back(std::move(list[i]));
    list.swap(sorted);
}

template <class List, class RankOf>
void SortByRank(List& list, RankOf rankOf) {
    std::vector<uint32_t> ranks;
    ranks.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        Prefetch(list, i);
        ranks.push_back(rankOf(*ItemPointer(list[i])));
    }
    ApplyOrder(list, OrderByRank(ranks));
}

template <class List>
void SortByTask(List& list) {
    std::vector<std::string_view> tasks;
    tasks.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        Prefetch(list, i);
        tasks.push_back(ItemPointer(list[i])->m_strTask);
    }
    const platform::CollationKeys keys(tasks);
    ApplyOrder(list, keys.SortedOrder());
}

template <class List>
void SortList(int sortKey, List& list) {
    switch (sortKey) {
    case SORT_BY_DATE: SortByRank(list, [](const CTarvikItem& i) { return DateRank(i.View()); }); break;
    case SORT_BY_PRIORITY: SortByRank(list, [](const CTarvikItem& i) { return PriorityRank(i.View()); }); break;
    case SORT_BY_TASK: SortByTask(list); break;
    default: break;  // an unknown key keeps the order
    }
}

}  // namespace

int CTarvikDoc::InsertSorted(OwnedItemList& list, std::unique_ptr<CTarvikItem> item) {
    return InsertAtSortedPlace(m_nSortKey, list, std::move(item));
}

int CTarvikDoc::InsertSorted(ItemList& list, CTarvikItem* item) {
    return InsertAtSortedPlace(m_nSortKey, list, item);
}

void CTarvikDoc::SortItems(OwnedItemList& list) { SortList(m_nSortKey, list); }
void CTarvikDoc::SortItems(ItemList& list) { SortList(m_nSortKey, list); }

void CTarvikDoc::SortBothLists() {
    SortItems(m_allItems);
    SortItems(m_shownItems);
}

void CTarvikDoc::ResortCurrentItem() {
    if (!m_bAutoSort) return;
    CTarvikItem* item = GetCurrentItem();
    if (!item) return;
    m_nCurrent = static_cast<int16_t>(MoveToSortedPlace(m_nSortKey, m_shownItems, m_nCurrent));
    int index;
    if (FindItem(m_allItems, item, index)) MoveToSortedPlace(m_nSortKey, m_allItems, index);
}
