// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Opens arbitrary bytes as an iCalendar file through the calendar store, as the program and tvk
// do. Beyond the sanitizers' own checks it aborts when a save without a change writes anything,
// when the values saved in place do not come back when the file is opened again, or when the
// changes of another program (the input after a NUL byte) taken in do not give that file's tasks.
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
#include <optional>
#include <set>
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

// The items of the file written with the text, or nothing when the store refuses it.
std::optional<OwnedItemList> Opened(CalendarStore& store, const std::string& text) {
    { std::ofstream(Path(), std::ios::binary | std::ios::trunc) << text; }
    try {
        return store.Open(Path());
    } catch (const IcalReadError&) {
    } catch (const InputTooLarge&) {
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CalendarStore store;
    std::optional<OwnedItemList> opened = Opened(store, text);
    if (!opened) return 0;
    OwnedItemList items = std::move(*opened);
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

    // Another program replaces the file with what follows a NUL byte of the input: taken in task
    // by task, the list holds what opening that file gives, and saving it writes nothing.
    const size_t nul = text.find('\0');
    if (nul == std::string::npos) return 0;
    const std::string theirs = text.substr(nul + 1);
    CalendarStore fresh;
    const std::optional<OwnedItemList> wanted = Opened(fresh, theirs);
    if (!wanted) return 0;
    for (CalendarStore::DiskChange& change : store.ChangesOnDisk(Borrowed(items))) {
        store.TakeTheirs(change);
        if (change.kind == CalendarStore::DiskChange::Added) items.push_back(std::move(change.incoming));
        if (change.kind == CalendarStore::DiskChange::Removed)
            std::erase_if(items, [&](const auto& item) { return item.get() == change.item; });
    }
    std::multiset<std::string> have, want;
    const auto key = [](const CTarvikItem& item) {
        return std::string(item.m_strTask) + '\n' + std::string(item.m_strNote) + '\n' + std::to_string(item.m_date) + '\n' +
               std::to_string(item.m_bCompleted) + '\n' + std::to_string(item.m_nPriority);
    };
    for (const auto& item : items) have.insert(key(*item));
    for (const auto& item : *wanted) want.insert(key(*item));
    Require(have == want, kTarget, "the tasks taken in are not those of the file");
    Require(store.Save(Borrowed(items), kStamp).filesWritten == 0, kTarget, "a save after taking changes in wrote");
    Require(Bytes(Path()) == theirs, kTarget, "a save after taking changes in changed the file");
    return 0;
}
