// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// One to-do item: a task, a note, a date, a completed mark and a priority; texts are
// Windows-1252 bytes and a note's line breaks are CR LF.
#include "tarvik/model/item_view.h"
#include "tarvik/model/packed_date.h"

#include "platform/core/archive.h"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>

constexpr int16_t PRIORITY_NONE = -1;
constexpr int16_t PRIORITY_URGENT = 0;
constexpr int16_t PRIORITY_IMPORTANT = 1;
constexpr int16_t PRIORITY_OPTIONAL = 2;

// A number no item of this run had before.
uint64_t NewItemIdentity();

// An item's task or note. The texts of a list read from a file live in one arena for the list,
// one block rather than a heap block each; texts of other items, and copies, live on the heap.
using ItemText = std::pmr::string;
using TextArena = std::pmr::monotonic_buffer_resource;

// Keeps the arena of an item's texts as long as the item lives. A copy of an item has texts of
// its own, so it holds no arena; an item assigned to keeps its own, where its texts stay.
class ItemTextArena {
public:
    ItemTextArena() = default;
    explicit ItemTextArena(std::shared_ptr<TextArena> arena) : m_arena(std::move(arena)) {}
    ItemTextArena(const ItemTextArena&) {}
    ItemTextArena& operator=(const ItemTextArena&) { return *this; }
    std::pmr::memory_resource* Resource() const {
        return m_arena ? m_arena.get() : std::pmr::get_default_resource();
    }

private:
    std::shared_ptr<TextArena> m_arena;
};

class CTarvikItem {
public:
    // How the class is named and versioned in list files.
    static constexpr platform::ArchiveClass kArchiveClass = kItemArchiveClass;

    // Empty texts, today's date, open, Important.
    CTarvikItem();
    // The same defaults with the given date, for items whose date is known (or about to be read).
    explicit CTarvikItem(PackedDate date);
    // An item with the fields read, its texts copied (into arena when one is given).
    explicit CTarvikItem(const ItemView& read, std::shared_ptr<TextArena> arena = nullptr);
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

private:
    ItemTextArena m_textArena;  // before the texts, so that it goes after them

public:
    ItemText m_strTask{m_textArena.Resource()};
    ItemText m_strNote{m_textArena.Resource()};
    PackedDate m_date;
    int16_t m_bCompleted = 0;
    int16_t m_nPriority = PRIORITY_IMPORTANT;

private:
    void Assign(const ItemView& read);  // the fields, not the identity
};
