// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as an iCalendar text, as tvk import does. Beyond the sanitizers' own
// checks it aborts when the reader throws anything but its refusal, when reading VTODO by VTODO
// gives other items, warnings or refusal than reading the text whole, or when the items it gave do
// not come back the same from their export read again.
#include "tarvik/exchange/ical_reader.h"
#include "tarvik/exchange/list_ical.h"

#include "fuzz/calendar_fuzz_support.h"
#include "tarvik/exchange/exchange_notices.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

namespace {

constexpr const char* kTarget = "iCalendar reader";

bool SameItem(const CTarvikItem& a, const CTarvikItem& b) {
    return a.m_strTask == b.m_strTask && a.m_strNote == b.m_strNote && a.m_date == b.m_date &&
           a.m_bCompleted == b.m_bCompleted && a.m_nPriority == b.m_nPriority;
}

// The items, warnings and refusal of one read.
struct Outcome : ExchangeNotices {
    OwnedItemList items;
    std::string told;
    Outcome(std::string_view text, IcsReading reading) {
        SetExchangeNotices(this);
        try {
            items = ItemsFromIcs(text, reading);
        } catch (const IcalReadError& e) {
            told += std::string("refused: ") + e.what();
        }
        SetExchangeNotices(nullptr);
    }
    void Subject(const std::string&) override {}
    void Warning(std::string_view text) override { (told += text) += '\n'; }
};

bool SameItems(const OwnedItemList& a, const OwnedItemList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameItem(*a[i], *b[i])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Outcome byVtodo(text, IcsReading::VtodoByVtodo), whole(text, IcsReading::Whole);
    Require(byVtodo.told == whole.told, kTarget, "VTODO by VTODO tells otherwise than the whole read");
    Require(SameItems(byVtodo.items, whole.items), kTarget, "VTODO by VTODO reads other items than the whole read");
    const OwnedItemList& items = byVtodo.items;
    if (byVtodo.told.starts_with("refused: ")) return 0;
    constexpr time_t kStamp = 1'798'848'000;  // 2027-01-02
    const OwnedItemList again = ItemsFromIcs(ListToIcs(Borrowed(items), kStamp));
    Require(SameItems(items, again), kTarget, "the items changed by their export read back");
    return 0;
}
