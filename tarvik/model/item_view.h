// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// An item's fields as a list file holds them, its texts borrowed: from the file's bytes for the
// commands that only read a list, from a CTarvikItem for those that write what they show.
#include "tarvik/model/packed_date.h"

#include "platform/core/archive.h"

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

// The item body: task, note, date, completed, priority, read as they are.
ItemView ReadItemBody(platform::Archive& ar);
// A list's items: their count, then each tagged with its class and read as its body. The views
// point into the archive's bytes. A file of a later version is told to the user (the archive's
// exception goes on).
std::vector<ItemView> ReadListItems(platform::Archive& ar);
