// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// One to-do item: a task, a note, a date, a completed mark and a priority; texts are
// Windows-1252 bytes and a note's line breaks are CR LF.
#include "tarvik/model/item_view.h"
#include "tarvik/model/packed_date.h"

#include "platform/core/archive.h"

#include <cstdint>
#include <string>

constexpr int16_t PRIORITY_NONE = -1;
constexpr int16_t PRIORITY_URGENT = 0;
constexpr int16_t PRIORITY_IMPORTANT = 1;
constexpr int16_t PRIORITY_OPTIONAL = 2;

// A number no item of this run had before.
uint64_t NewItemIdentity();

class CTarvikItem {
public:
    // How the class is named and versioned in list files.
    static constexpr platform::ArchiveClass kArchiveClass = kItemArchiveClass;

    // Empty texts, today's date, open, Important.
    CTarvikItem();
    // The same defaults with the given date, for items whose date is known (or about to be read).
    explicit CTarvikItem(PackedDate date);
    // An item with the fields read, its texts copied.
    explicit CTarvikItem(const ItemView& read);
    virtual ~CTarvikItem() = default;

    // 0, 1 and 2 are kept; anything else becomes PRIORITY_NONE.
    void SetPriority(int nPriority);
    // The priority's name, or an empty text for any other code.
    void GetPriorityText(std::string& text) const;
    // The item body: task, note, date, completed, priority. Values read are kept as they are.
    virtual void Serialize(platform::Archive& ar);
    // The fields, the texts borrowed from this item.
    ItemView View() const { return {m_strTask, m_strNote, m_date, m_bCompleted, m_nPriority}; }

    // Which item this is, for whoever keeps what each item was read from (a calendar's task):
    // never given twice in a run, unlike an address; a copy is the same item.
    uint64_t m_identity = NewItemIdentity();

    std::string m_strTask;
    std::string m_strNote;
    PackedDate m_date;
    int16_t m_bCompleted = 0;
    int16_t m_nPriority = PRIORITY_IMPORTANT;

private:
    void Assign(const ItemView& read);  // the fields, not the identity
};
