// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Another program's change to one item of a list that lives in many files, taken in while the
// list stays open: each is a step that Undo can take back. Taking one in leaves the modified flag
// alone, since the files already hold it; taking it back leaves the list different from them.
#include "tarvik/model/tarvik_doc.h"

#include <algorithm>

namespace {
constexpr const char* kOutsideChange = "Change by another program";
}

void CTarvikDoc::RecordOutsideChange(CTarvikItem& item, const CTarvikItem& before) {
    int all = -1, shown = -1;
    FindItem(m_allItems, &item, all);
    FindItem(m_shownItems, &item, shown);
    RecordUndoStep(kOutsideChange, m_nCurrent, true, UndoItemValues{&item, before, all, shown});
    MarkUndoStepsModified();
    // Auto sort keeps the lists sorted through every change: the item moves as typing would move it.
    if (m_bAutoSort && shown >= 0) {
        CTarvikItem* current = GetCurrentItem();
        m_nCurrent = static_cast<int16_t>(shown);
        ResortCurrentItem();
        FindItem(m_shownItems, current, shown);
        m_nCurrent = static_cast<int16_t>(std::max(shown, 0));
    }
}

void CTarvikDoc::InsertAsStep(std::unique_ptr<CTarvikItem> item, std::string stepName) {
    CTarvikItem* added = item.get();
    CTarvikItem* current = GetCurrentItem();
    const int16_t currentIndex = m_nCurrent;
    if (m_bAutoSort) {
        InsertSorted(m_allItems, std::move(item));
        InsertSorted(m_shownItems, added);
    } else {
        m_allItems.push_back(std::move(item));
        m_shownItems.push_back(added);
    }
    RecordUndoStep(std::move(stepName), currentIndex, true, UndoItemAdded{added});
    int index = 0;
    if (current && FindItem(m_shownItems, current, index)) m_nCurrent = static_cast<int16_t>(index);
}

void CTarvikDoc::TakeInAddedItem(std::unique_ptr<CTarvikItem> item) {
    InsertAsStep(std::move(item), kOutsideChange);
    MarkUndoStepsModified();
}

void CTarvikDoc::AddItemAsStep(std::unique_ptr<CTarvikItem> item, std::string stepName) {
    InsertAsStep(std::move(item), std::move(stepName));
    SetModifiedFlag();
}

void CTarvikDoc::TakeInRemovedItem(CTarvikItem& item) {
    CTarvikItem* current = GetCurrentItem();
    const int16_t currentIndex = m_nCurrent;
    int all = -1, shown = -1;
    if (!FindItem(m_allItems, &item, all)) return;
    FindItem(m_shownItems, &item, shown);
    UndoItemRemoved removed{std::move(m_allItems[all]), all, shown};
    m_allItems.erase(m_allItems.begin() + all);
    if (shown >= 0) m_shownItems.erase(m_shownItems.begin() + shown);
    RecordUndoStep(kOutsideChange, currentIndex, true, std::move(removed));
    MarkUndoStepsModified();
    int index = 0;
    if (current != &item && current && FindItem(m_shownItems, current, index)) m_nCurrent = static_cast<int16_t>(index);
    m_nCurrent = static_cast<int16_t>(std::clamp<int>(m_nCurrent, 0, std::max(GetShownCount() - 1, 0)));
}
