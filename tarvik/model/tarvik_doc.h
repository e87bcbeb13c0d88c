// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The document of one to-do list: it owns every item, keeps the subset that the search filter
// lets through with a current item in it, and holds the sort state and the search criteria.
#include "tarvik/model/packed_date.h"
#include "tarvik/model/tarvik_item.h"
#include "tarvik/model/undo_step.h"

#include "platform/core/archive.h"
#include "platform/core/document.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr int16_t SORT_BY_DATE = 0;
constexpr int16_t SORT_BY_PRIORITY = 1;
constexpr int16_t SORT_BY_TASK = 2;

constexpr int16_t SHOW_URGENT = 1;
constexpr int16_t SHOW_IMPORTANT = 2;
constexpr int16_t SHOW_OPTIONAL = 4;

constexpr int16_t DATE_TODAY = 0;
constexpr int16_t DATE_THIS_WEEK = 1;
constexpr int16_t DATE_THIS_MONTH = 2;
constexpr int16_t DATE_RANGE = 3;

using OwnedItemList = std::vector<std::unique_ptr<CTarvikItem>>;
using ItemList = std::vector<CTarvikItem*>;

// The open items that a reminder names, in the list's order, and how many are overdue.
struct DueItems {
    ItemList items;
    int nOverdue = 0;
    int TodayCount() const { return static_cast<int>(items.size()) - nOverdue; }
};

// Due on the day today (tarvik_doc_filter.cpp, beside the search's Today): open items dated
// today as the search's Today finds them; a month and day without a year that fall on today (a
// 29 February without a year falls on the 28th in other years); and whole dates before today.
DueItems FindDueItems(const ItemList& items, PackedDate today);
DueItems FindDueItems(const OwnedItemList& items, PackedDate today);

class CTarvikDoc : public platform::Document {
public:
    CTarvikDoc();
    ~CTarvikDoc() override;
    CTarvikDoc(const CTarvikDoc&) = delete;
    CTarvikDoc& operator=(const CTarvikDoc&) = delete;

    // Criteria, sort state and current index back to their start values; the lists stay.
    void ResetDocumentState();

    // The list file: the items of m_allItems. Loading replaces both lists only when the whole
    // file was read. A file of the first version shows its own message before the failure goes on.
    void Serialize(platform::Archive& ar) override;

    // Life cycle (tarvik_doc_lifecycle.cpp): each checks resources first; open and new end with
    // no document on failure, a failed save keeps the document modified.
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    bool OnSaveDocument(const std::string& path) override;
    // The file read again after another program changed it: criteria and sort state stay, the
    // current item stays at its place as far as the list reaches.
    bool OnReloadDocument() override;
    // The file a save replaces is kept as an earlier version of the list.
    void KeepReplacedFile(const std::string& realPath, const platform::FileRecord* replaced) override;
    // Whether open and save record the list as the one the window opens next; tvk edits lists
    // without changing that.
    bool m_bRecordMostRecent = true;

    // The item notice: the current item, at index lHint of the shown list, changed or became
    // current; the hint is a CUpdateOneItemHint.
    void NotifyCurrentItem();
    // The full refresh: the shown list changed.
    void NotifyAllItems();

    // Item commands (tarvik_doc_commands.cpp).
    void OnAddItem();
    void OnDeleteItem();
    void OnDeleteCompleted();
    void OnPreviousItem();
    void OnNextItem();
    void OnItemCompleted();
    void OnUpdateDeleteItem(platform::CmdUI& ui);
    void OnUpdateDeleteCompleted(platform::CmdUI& ui);
    void OnUpdatePreviousItem(platform::CmdUI& ui);
    void OnUpdateNextItem(platform::CmdUI& ui);
    void OnUpdateItemCompleted(platform::CmdUI& ui);
    // The status-bar counter: "shown of all".
    void OnUpdateItemCount(platform::CmdUI& ui);

    // Undo (tarvik_doc_undo.cpp): every item command, sort and search is a step; Undo takes the
    // newest back and names it in the status bar. A save does not end the history.
    void OnUndo();
    void OnUpdateUndo(platform::CmdUI& ui);
    bool CanUndo() const { return !m_undoSteps.empty(); }
    // The form's typing into the current item: one step for a visit to the item, which ends when
    // another item becomes current or another step is recorded. Called after the change, before
    // the item moves to a new sorted place; before holds its values as they were.
    void RecordItemEdit(CTarvikItem& item, const CTarvikItem& before);
    // Every item replaced by others (a restored version), as one step; the list is then modified.
    void ReplaceItems(OwnedItemList items, std::string stepName);
    // A new history begins (after Delete All Completed, which cannot be undone).
    void ForgetUndoSteps();

    // Another program's change to one item, taken in as a step of its own
    // (tarvik_doc_outside_changes.cpp). The caller has changed the item already (before holds its
    // values as they were) and sends the notices; the current item stays current.
    void RecordOutsideChange(CTarvikItem& item, const CTarvikItem& before);
    void TakeInAddedItem(std::unique_ptr<CTarvikItem> item);
    // An item that the list's own storage made (the next occurrence of a repeating task), added
    // as a step of its own; the list is modified.
    void AddItemAsStep(std::unique_ptr<CTarvikItem> item, std::string stepName);
    void TakeInRemovedItem(CTarvikItem& item);

    // Sort and search commands (tarvik_doc_sort_search_commands.cpp).
    void OnAutoSort();
    void OnSort();
    void OnSortOptions();
    void OnSearch();
    void OnUpdateAutoSort(platform::CmdUI& ui);
    void OnUpdateSort(platform::CmdUI& ui);

    CTarvikItem* GetCurrentItem() const;
    int GetCurrentIndex() const { return m_nCurrent; }
    // Ignored unless i indexes the shown list.
    void SetCurrentIndex(int i);
    int GetShownCount() const { return static_cast<int>(m_shownItems.size()); }
    CTarvikItem* GetShownItem(int i) const { return m_shownItems[i]; }
    int GetItemCount() const { return static_cast<int>(m_allItems.size()); }
    bool IsAutoSort() const { return m_bAutoSort != 0; }
    int GetSortKey() const { return m_nSortKey; }

    // Looks for the pointer from the start; index is -1 when it is not there.
    static bool FindItem(const OwnedItemList& list, const CTarvikItem* item, int& index);
    static bool FindItem(const ItemList& list, const CTarvikItem* item, int& index);

    // Sorting by m_nSortKey (tarvik_doc_sort.cpp). InsertSorted places the item before the first
    // greater element and returns its index; equal keys keep their order.
    int InsertSorted(OwnedItemList& list, std::unique_ptr<CTarvikItem> item);
    int InsertSorted(ItemList& list, CTarvikItem* item);
    void SortItems(OwnedItemList& list);
    void SortItems(ItemList& list);
    // m_allItems, then m_shownItems.
    void SortBothLists();
    // With auto sort on, moves the current item to its sorted place in both lists.
    void ResortCurrentItem();

    // The search filter (tarvik_doc_filter.cpp): rebuilds m_shownItems from m_allItems, or keeps
    // it and says so when no item passes. m_nCurrent is the caller's to set.
    void ApplyFilter();
    static bool TextMatches(std::string_view text, std::string_view pattern, bool bCaseSensitive, bool bWholeWord);

    // Search criteria.
    int16_t m_bShowAll;
    int16_t m_bCaseSensitive;
    int16_t m_bWholeWord;
    int16_t m_nPriorityMask;
    int16_t m_nDateMode;
    std::string m_strFindTask;
    std::string m_strFindNote;
    PackedDate m_dateFrom;
    PackedDate m_dateTo;

    // Sort state.
    int16_t m_bAutoSort;
    int16_t m_nSortKey;

    // Every item, owned, in file order or the order of the last sort; and the items that pass
    // the filter, borrowed, in the same relative order.
    OwnedItemList m_allItems;
    ItemList m_shownItems;
    int16_t m_nCurrent;

protected:
    const platform::CommandMap* GetCommandMap() const override;
    // The list's items read from, or written to, where the list lives; the base reads and writes
    // a list file through Serialize. Each reports its own failure.
    virtual bool ReadList(const std::string& path);
    virtual bool WriteList(const std::string& path);

private:
    using UndoChange = decltype(UndoStep::change);
    UndoViewState CurrentViewState() const;
    UndoArrangement CurrentArrangement() const;
    void RecordUndoStep(std::string name, int16_t current, bool changesItems, UndoChange change);
    // Once the list is saved or read again, taking any step back leaves it different from the file.
    void MarkUndoStepsModified();
    void EndEditVisitUnlessCurrent();
    // Adds the item at its place (sorted with auto sort, else at the end), shown, as one step; the
    // current item stays current.
    void InsertAsStep(std::unique_ptr<CTarvikItem> item, std::string stepName);
    // After a sort that is one step: the shown list from its first item.
    void SortAsStep(UndoArrangement before, std::string name);
    void TakeBack(UndoItemValues& values);
    void TakeBack(UndoItemAdded& added);
    void TakeBack(UndoItemRemoved& removed);
    void TakeBack(UndoArrangement& arrangement);

    std::vector<UndoStep> m_undoSteps;
    size_t m_arrangedItems = 0;  // the item places that the steps' arrangements hold
    CTarvikItem* m_pEditVisit = nullptr;
};
