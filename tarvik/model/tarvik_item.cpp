// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/tarvik_item.h"

#include "platform/core/string_table.h"
#include "tarvik/resources/tarvik_strings.h"

#include <atomic>

// Gives to-do items their identity and their values, and writes them to an archive. Both ways of
// reading, the constructor from a view and Serialize when loading, end in Assign, which sets the
// five stored fields and leaves the identity alone. Identities start at 1, and the atomic
// increment gives items made on different threads different numbers.
uint64_t NewItemIdentity() {
    static std::atomic<uint64_t> last{0};  // calendars are read on several threads
    return ++last;
}

CTarvikItem::CTarvikItem() : CTarvikItem(Today()) {}
CTarvikItem::CTarvikItem(PackedDate date) : m_date(date) {}
// The arena is in place before the texts, whose initialisers take their memory from it; Assign
// then copies the characters there.
CTarvikItem::CTarvikItem(const ItemView& read, std::shared_ptr<TextArena> arena)
    : m_textArena(std::move(arena)), m_date(read.date) {
    Assign(read);
}

void CTarvikItem::Assign(const ItemView& read) {
    m_strTask = read.task;
    m_strNote = read.note;
    m_date = read.date;
    m_bCompleted = read.completed;
    m_nPriority = read.priority;
}

void CTarvikItem::SetPriority(int nPriority) {
    m_nPriority = (nPriority >= PRIORITY_URGENT && nPriority <= PRIORITY_OPTIONAL) ? static_cast<int16_t>(nPriority)
                                                                                  : PRIORITY_NONE;
}

void CTarvikItem::GetPriorityText(std::string& text) const {
    switch (m_nPriority) {
    case PRIORITY_URGENT: text = platform::LoadString(IDS_PRIORITY_URGENT); break;
    case PRIORITY_IMPORTANT: text = platform::LoadString(IDS_PRIORITY_IMPORTANT); break;
    case PRIORITY_OPTIONAL: text = platform::LoadString(IDS_PRIORITY_OPTIONAL); break;
    default: text.clear(); break;
    }
}

void CTarvikItem::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        ar.WriteString(m_strTask);
        ar.WriteString(m_strNote);
        ar.WriteDWord(m_date);
        ar.WriteWord(static_cast<uint16_t>(m_bCompleted));
        // PRIORITY_NONE, -1, is written as the word 65535.
        ar.WriteWord(static_cast<uint16_t>(m_nPriority));
    } else {
        Assign(ReadItemBody(ar));
    }
}
