// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/item_view.h"

#include "platform/core/exceptions.h"
#include "platform/core/message_box.h"
#include "tarvik/resources/tarvik_strings.h"

#include <algorithm>

namespace {
// The shortest item record: a class reference, two empty texts, date, completed, priority.
constexpr size_t kMinItemRecordSize = 2 + 1 + 1 + 4 + 2 + 2;
}  // namespace

ItemView ReadItemBody(platform::Archive& ar) {
    ItemView item;
    item.task = ar.ReadStringView();
    item.note = ar.ReadStringView();
    item.date = ar.ReadDWord();
    item.completed = static_cast<int16_t>(ar.ReadWord());
    item.priority = static_cast<int16_t>(ar.ReadWord());
    return item;
}

std::vector<ItemView> ReadListItems(platform::Archive& ar) {
    try {
        const size_t count = ar.ReadWord();
        std::vector<ItemView> items;
        items.reserve(std::min(count, ar.Remaining() / kMinItemRecordSize));
        for (size_t i = 0; i < count; ++i) {
            ar.ReadObjectTag(kItemArchiveClass);
            items.push_back(ReadItemBody(ar));
        }
        return items;
    } catch (const platform::ArchiveException& e) {
        if (e.m_cause == platform::ArchiveException::badSchema) platform::ShowMessage(IDS_OLD_FILE_VERSION);
        throw;
    }
}
