// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as an iCalendar text, as tvk import does. Beyond the sanitizers' own
// checks it aborts when the reader throws anything but its refusal, or when the items it gave do
// not come back the same from their export read again.
#include "tarvik/exchange/ical_reader.h"
#include "tarvik/exchange/list_ical.h"

#include "fuzz/calendar_fuzz_support.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace {

constexpr const char* kTarget = "iCalendar reader";

bool SameItem(const CTarvikItem& a, const CTarvikItem& b) {
    return a.m_strTask == b.m_strTask && a.m_strNote == b.m_strNote && a.m_date == b.m_date &&
           a.m_bCompleted == b.m_bCompleted && a.m_nPriority == b.m_nPriority;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    OwnedItemList items;
    try {
        items = ItemsFromIcs(text);
    } catch (const IcalReadError&) {
        return 0;
    }
    constexpr time_t kStamp = 1'798'848'000;  // 2027-01-02
    const OwnedItemList again = ItemsFromIcs(ListToIcs(Borrowed(items), kStamp));
    Require(again.size() == items.size(), kTarget, "the export of the items reads back with another count");
    for (size_t i = 0; i < items.size(); ++i)
        Require(SameItem(*items[i], *again[i]), kTarget, "an item changed by its export read back");
    return 0;
}
