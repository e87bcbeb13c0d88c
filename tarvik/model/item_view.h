// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// An item's fields as a list file holds them, its texts borrowed: from the file's bytes for the
// commands that only read a list, from a CTarvikItem for those that write what they show.
#include "tarvik/model/packed_date.h"

#include "platform/core/archive.h"
#include "platform/core/exceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// How items are named and versioned in list files.
constexpr platform::ArchiveClass kItemArchiveClass{"CTarvikItem", 2};

struct ItemView {
    std::string_view task;
    std::string_view note;
    PackedDate date;
    int16_t completed;
    int16_t priority;
};

// The shortest item record: a class reference, two empty texts, date, completed, priority.
constexpr size_t kMinItemRecordSize = 2 + 1 + 1 + 4 + 2 + 2;

// The item body: task, note, date, completed, priority, read as they are.
ItemView ReadItemBody(platform::Archive& ar);
// Tells the user of a file of a later version, the cause of a badSchema exception.
void TellIfLaterVersion(const platform::ArchiveException& e);

// A list's items: their count, then each tagged with its class and read as its body. reserve is
// told the most items the bytes can hold, then add gets each item in turn; the views point into
// the archive's bytes. A file of a later version is told to the user (the exception goes on).
template <class Reserve, class Add>
void ReadListItems(platform::Archive& ar, Reserve&& reserve, Add&& add) {
    try {
        const size_t count = ar.ReadWord();
        reserve(std::min(count, ar.Remaining() / kMinItemRecordSize));
        for (size_t i = 0; i < count; ++i) {
            ar.ReadObjectTag(kItemArchiveClass);
            add(ReadItemBody(ar));
        }
    } catch (const platform::ArchiveException& e) {
        TellIfLaterVersion(e);
        throw;
    }
}

// The same items gathered.
inline std::vector<ItemView> ReadListItems(platform::Archive& ar) {
    std::vector<ItemView> items;
    ReadListItems(ar, [&](size_t most) { items.reserve(most); }, [&](const ItemView& item) { items.push_back(item); });
    return items;
}
