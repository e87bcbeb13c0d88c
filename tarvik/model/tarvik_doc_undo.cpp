// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The undo history: every item command records what it changed, and Undo takes the newest step
// back. Steps are taken back strictly newest first, so the places they recorded are valid again
// when their turn comes. Items a step removed are owned by the step, never freed while a step
// could bring them back.
#include "platform/core/status_note.h"
#include "tarvik/model/tarvik_doc.h"

#include <algorithm>
#include <unordered_map>

namespace {
// Beyond this, the oldest steps are forgotten; a sort of the largest list costs two pointers an item.
constexpr size_t kMaxSteps = 1000;
constexpr size_t kMaxArrangedItems = 8 * 1024 * 1024;

size_t ArrangedItems(const UndoStep& step) {
    const auto* arrangement = std::get_if<UndoArrangement>(&step.change);
    return arrangement ? arrangement->all.size() + arrangement->shown.size() : 0;
}

template <class List, class Element>
void InsertAt(List& list, int index, Element element) {
    list.insert(list.begin() + std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size())),
                std::move(element));
}
}  // namespace

UndoViewState CTarvikDoc::CurrentViewState() const {
    return {m_bShowAll, m_bCaseSensitive, m_bWholeWord, m_nPriorityMask, m_nDateMode, m_strFindTask,
            m_strFindNote, m_dateFrom, m_dateTo, m_bAutoSort, m_nSortKey};
}

UndoArrangement CTarvikDoc::CurrentArrangement() const {
    UndoArrangement arrangement;
    arrangement.all.reserve(m_allItems.size());
    for (const auto& item : m_allItems) arrangement.all.push_back(item.get());
    arrangement.shown = m_shownItems;
    arrangement.view = CurrentViewState();
    return arrangement;
}

void CTarvikDoc::RecordUndoStep(std::string name, int16_t current, bool changesItems, UndoChange change) {
    m_pEditVisit = nullptr;
    m_undoSteps.push_back(UndoStep{std::move(name), current, changesItems, IsModified(), std::move(change)});
    m_arrangedItems += ArrangedItems(m_undoSteps.back());
    size_t forget = 0;
    while (m_undoSteps.size() - forget > 1 &&
           (m_undoSteps.size() - forget > kMaxSteps || m_arrangedItems > kMaxArrangedItems))
        m_arrangedItems -= ArrangedItems(m_undoSteps[forget++]);
    m_undoSteps.erase(m_undoSteps.begin(), m_undoSteps.begin() + static_cast<std::ptrdiff_t>(forget));
}

void CTarvikDoc::RecordItemEdit(CTarvikItem& item, const CTarvikItem& before) {
    if (m_pEditVisit == &item) return;  // the same visit to the item: one step for all its typing
    int all = -1, shown = -1;
    FindItem(m_allItems, &item, all);
    FindItem(m_shownItems, &item, shown);
    RecordUndoStep("Typing in the form", m_nCurrent, true, UndoItemValues{&item, before, all, shown});
    m_pEditVisit = &item;
}

void CTarvikDoc::EndEditVisitUnlessCurrent() {
    if (m_pEditVisit && m_pEditVisit != GetCurrentItem()) m_pEditVisit = nullptr;
}

void CTarvikDoc::ForgetUndoSteps() {
    m_undoSteps.clear();
    m_arrangedItems = 0;
    m_pEditVisit = nullptr;
}

void CTarvikDoc::MarkUndoStepsModified() {
    for (UndoStep& step : m_undoSteps) step.wasModified = true;
}

void CTarvikDoc::ReplaceItems(OwnedItemList items, std::string stepName) {
    UndoArrangement before = CurrentArrangement();
    const int16_t current = m_nCurrent;
    before.itemsReplaced = true;
    before.replaced = std::move(m_allItems);
    m_allItems = std::move(items);
    m_shownItems.clear();
    ApplyFilter();
    if (m_bAutoSort) SortBothLists();
    m_nCurrent = 0;
    RecordUndoStep(std::move(stepName), current, true, std::move(before));
    SetModifiedFlag();
    NotifyCurrentItem();
    NotifyAllItems();
}

void CTarvikDoc::TakeBack(UndoItemValues& values) {
    CTarvikItem& item = *values.item;
    item.m_strTask = std::move(values.before.m_strTask);
    item.m_strNote = std::move(values.before.m_strNote);
    item.m_date = values.before.m_date;
    item.m_bCompleted = values.before.m_bCompleted;
    item.m_nPriority = values.before.m_nPriority;
    // Typing with auto sort on may have moved the item; it goes back to where it stood.
    int all = -1, shown = -1;
    if (FindItem(m_allItems, &item, all) && all != values.allIndex) {
        auto owned = std::move(m_allItems[all]);
        m_allItems.erase(m_allItems.begin() + all);
        InsertAt(m_allItems, values.allIndex, std::move(owned));
    }
    if (FindItem(m_shownItems, &item, shown) && shown != values.shownIndex) {
        m_shownItems.erase(m_shownItems.begin() + shown);
        InsertAt(m_shownItems, values.shownIndex, &item);
    }
}

void CTarvikDoc::TakeBack(UndoItemAdded& added) {
    int index = -1;
    if (FindItem(m_shownItems, added.item, index)) m_shownItems.erase(m_shownItems.begin() + index);
    if (FindItem(m_allItems, added.item, index)) m_allItems.erase(m_allItems.begin() + index);
}

void CTarvikDoc::TakeBack(UndoItemRemoved& removed) {
    CTarvikItem* item = removed.item.get();
    InsertAt(m_allItems, removed.allIndex, std::move(removed.item));
    if (removed.shownIndex >= 0) InsertAt(m_shownItems, removed.shownIndex, item);
}

void CTarvikDoc::TakeBack(UndoArrangement& arrangement) {
    if (arrangement.itemsReplaced) {
        // The items that came in go; nothing older refers to them.
        m_allItems = std::move(arrangement.replaced);
    } else {
        // The same items in their old order. Should an item have come or gone without a step of
        // its own, nothing is freed or lost: a missing one is skipped, one more stays at the end.
        std::unordered_map<CTarvikItem*, std::unique_ptr<CTarvikItem>> owned;
        owned.reserve(m_allItems.size());
        for (auto& item : m_allItems) {
            CTarvikItem* key = item.get();
            owned.emplace(key, std::move(item));
        }
        m_allItems.clear();
        for (CTarvikItem* item : arrangement.all)
            if (auto found = owned.find(item); found != owned.end()) {
                m_allItems.push_back(std::move(found->second));
                owned.erase(found);
            }
        for (auto& [key, item] : owned) m_allItems.push_back(std::move(item));
    }
    m_shownItems = std::move(arrangement.shown);
    const UndoViewState& view = arrangement.view;
    m_bShowAll = view.showAll;
    m_bCaseSensitive = view.caseSensitive;
    m_bWholeWord = view.wholeWord;
    m_nPriorityMask = view.priorityMask;
    m_nDateMode = view.dateMode;
    m_strFindTask = view.findTask;
    m_strFindNote = view.findNote;
    m_dateFrom = view.dateFrom;
    m_dateTo = view.dateTo;
    m_bAutoSort = view.autoSort;
    m_nSortKey = view.sortKey;
}

void CTarvikDoc::OnUndo() {
    if (m_undoSteps.empty()) return;
    UndoStep step = std::move(m_undoSteps.back());
    m_undoSteps.pop_back();
    m_arrangedItems -= ArrangedItems(step);
    m_pEditVisit = nullptr;
    std::visit([this](auto& change) { TakeBack(change); }, step.change);
    m_nCurrent = std::clamp<int16_t>(step.current, 0, static_cast<int16_t>(std::max(GetShownCount() - 1, 0)));
    if (step.changesItems) SetModifiedFlag(step.wasModified);
    NotifyCurrentItem();
    NotifyAllItems();
    platform::ShowStatusNote("Undone: " + step.name);
}

void CTarvikDoc::OnUpdateUndo(platform::CmdUI& ui) { ui.Enable(!m_undoSteps.empty()); }
