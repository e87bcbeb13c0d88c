// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The item commands of the Edit menu and toolbar, their update rules and the item counter.
#include <algorithm>
#include <string>

#include "platform/core/message_box.h"
#include "platform/core/string_table.h"
#include "tarvik/model/app_settings.h"
#include "tarvik/model/low_resources.h"
#include "tarvik/model/report_exception.h"
#include "tarvik/model/tarvik_doc.h"

namespace {

// Changes the owning list and the borrowed shown list together, so that each shown pointer keeps
// an owner. A command that changes items edits the lists or the item, hands the undo history what
// it needs, marks the document modified and then notifies the views, which by then find the lists
// and the current index in agreement. Previous and Next only move the index.
constexpr unsigned IDS_CONFIRM_DELETE_ITEM = 10;
constexpr unsigned IDS_CONFIRM_DELETE_COMPLETED = 11;
constexpr unsigned IDS_TOO_MANY_ITEMS = 15;
constexpr unsigned IDS_ITEM_COUNT = 59146;
constexpr int kMaxShownItems = 1000;

bool UserSaysYes(unsigned question) {
    return platform::ShowMessage(question, platform::MessageButtons::YesNo, platform::MessageIcon::Question) ==
           platform::IDYES;
}

// A new item under an active filter gets a priority the filter shows, Important first.
int16_t FirstShownPriority(int mask) {
    // With urgent and optional shown, the mask is 1 + 4 = 5: the test for 2 fails, the test for 1
    // succeeds, and the item becomes urgent.
    if (mask & SHOW_IMPORTANT) return PRIORITY_IMPORTANT;
    if (mask & SHOW_URGENT) return PRIORITY_URGENT;
    return PRIORITY_OPTIONAL;
}

}  // namespace

void CTarvikDoc::OnAddItem() {
    if (CheckLowResources(true)) return;
    // The limit counts shown items, not all items.
    if (GetShownCount() >= kMaxShownItems) {
        platform::ShowMessage(IDS_TOO_MANY_ITEMS);
        return;
    }
    try {
        auto item = std::make_unique<CTarvikItem>();
        if (!m_bShowAll) item->m_nPriority = FirstShownPriority(m_nPriorityMask);
        // Taken before the move below empties the owning pointer; the shown list and the undo step
        // both need it.
        CTarvikItem* added = item.get();
        const int16_t current = m_nCurrent;
        if (m_bAutoSort) {
            InsertSorted(m_allItems, std::move(item));
            m_nCurrent = static_cast<int16_t>(InsertSorted(m_shownItems, added));
        } else {
            m_allItems.push_back(std::move(item));
            m_shownItems.push_back(added);
            m_nCurrent = static_cast<int16_t>(GetShownCount() - 1);
        }
        RecordUndoStep("Add Item", current, true, UndoItemAdded{added});
        SetModifiedFlag();
        NotifyCurrentItem();
        NotifyAllItems();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

void CTarvikDoc::OnDeleteItem() {
    // The last shown item cannot be deleted, so the shown list never becomes empty here.
    if (GetShownCount() <= 1 || m_nCurrent >= GetShownCount()) return;
    if (AppSettings().m_bConfirmDelete && !UserSaysYes(IDS_CONFIRM_DELETE_ITEM)) return;
    CTarvikItem* item = m_shownItems[m_nCurrent];
    int index = -1;
    if (!FindItem(m_allItems, item, index)) return;
    // Ownership passes to the undo step, which keeps the item alive after both lists drop it.
    UndoItemRemoved removed{std::move(m_allItems[index]), index, m_nCurrent};
    m_allItems.erase(m_allItems.begin() + index);
    m_shownItems.erase(m_shownItems.begin() + m_nCurrent);
    RecordUndoStep("Delete Item", m_nCurrent, true, std::move(removed));
    // Deleting at index 3 makes index 2 current; deleting at 0 stays at 0, where the next item now
    // stands.
    if (m_nCurrent > 0) --m_nCurrent;
    SetModifiedFlag();
    NotifyCurrentItem();
    NotifyAllItems();
}

void CTarvikDoc::OnDeleteCompleted() {
    if (!UserSaysYes(IDS_CONFIRM_DELETE_COMPLETED)) return;
    // Completed items go from both lists, hidden ones too; the others keep their order.
    auto completed = [](const CTarvikItem* item) { return item->m_bCompleted != 0; };
    // The shown list goes first, since its pointers are read here and the next line frees the
    // items.
    std::erase_if(m_shownItems, completed);
    std::erase_if(m_allItems, [&](const std::unique_ptr<CTarvikItem>& item) { return completed(item.get()); });
    if (m_shownItems.empty()) OnAddItem();
    // Earlier steps can point to items just freed, and the add above may have recorded one more.
    ForgetUndoSteps();
    m_nCurrent = 0;
    SetModifiedFlag();
    NotifyCurrentItem();
    NotifyAllItems();
}

void CTarvikDoc::OnPreviousItem() {
    SetCurrentIndex(m_nCurrent - 1);
    NotifyCurrentItem();
}

void CTarvikDoc::OnNextItem() {
    SetCurrentIndex(m_nCurrent + 1);
    NotifyCurrentItem();
}

void CTarvikDoc::OnItemCompleted() {
    CTarvikItem* item = GetCurrentItem();
    if (!item) return;
    int all = -1;
    FindItem(m_allItems, item, all);
    // Recorded before the flip, while the item still has its old values.
    RecordUndoStep("Item Completed", m_nCurrent, true, UndoItemValues{item, *item, all, m_nCurrent});
    item->m_bCompleted = item->m_bCompleted == 0 ? 1 : 0;
    SetModifiedFlag();
    NotifyCurrentItem();
}

void CTarvikDoc::OnUpdateDeleteItem(platform::CmdUI& ui) { ui.Enable(GetShownCount() > 1); }

void CTarvikDoc::OnUpdateDeleteCompleted(platform::CmdUI& ui) {
    // Hidden items count too, as the command deletes them.
    ui.Enable(std::any_of(m_allItems.begin(), m_allItems.end(), [](const auto& item) { return item->m_bCompleted != 0; }));
}

void CTarvikDoc::OnUpdatePreviousItem(platform::CmdUI& ui) { ui.Enable(m_nCurrent != 0); }

void CTarvikDoc::OnUpdateNextItem(platform::CmdUI& ui) { ui.Enable(m_nCurrent + 1 < GetShownCount()); }

void CTarvikDoc::OnUpdateItemCompleted(platform::CmdUI& ui) { ui.Enable(GetShownCount() > 0); }

void CTarvikDoc::OnUpdateItemCount(platform::CmdUI& ui) {
    ui.SetText(platform::FormatString(IDS_ITEM_COUNT, std::to_string(GetShownCount()), std::to_string(GetItemCount())));
    ui.Enable();
}
