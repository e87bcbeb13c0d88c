// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Opens arbitrary bytes as an iCalendar file through the calendar store, as the program and tvk
// do. Beyond the sanitizers' own checks it aborts when a save without a change writes anything,
// or when the values saved in place do not come back when the file is opened again.
#include "tarvik/exchange/calendar_store.h"
#include "tarvik/exchange/ical_reader.h"
#include "tarvik/exchange/input_output.h"
#include "platform/core/exceptions.h"

#include "fuzz/calendar_fuzz_support.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kTarget = "calendar store";

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& Path() {
    static const std::string path = "/tmp/calendar-store-fuzz-" + std::to_string(getpid()) + ".ics";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    { std::ofstream(Path(), std::ios::binary | std::ios::trunc) << text; }
    CalendarStore store;
    OwnedItemList items;
    try {
        items = store.Open(Path());
    } catch (const IcalReadError&) {
        return 0;
    } catch (const InputTooLarge&) {
        return 0;
    }
    constexpr time_t kStamp = 1'798'848'000;  // 2027-01-02
    Require(store.Save(Borrowed(items), kStamp).filesWritten == 0, kTarget, "a save without a change wrote the file");
    Require(Bytes(Path()) == text, kTarget, "a save without a change changed the file");

    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->m_strTask = "Task " + std::to_string(i);
        items[i]->m_nPriority = static_cast<int16_t>(i % 3);
        items[i]->m_bCompleted = items[i]->m_bCompleted ? 0 : 1;
    }
    store.Save(Borrowed(items), kStamp);
    CalendarStore again;
    const OwnedItemList back = again.Open(Path());
    Require(back.size() == items.size(), kTarget, "the saved file reads back with another count");
    for (size_t i = 0; i < items.size(); ++i)
        Require(ItemValues(*back[i]) == ItemValues(*items[i]), kTarget, "a value saved in place did not come back");
    return 0;
}
