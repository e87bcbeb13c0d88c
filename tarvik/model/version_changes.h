// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What the list holds now against one of its earlier versions. Items have no names of their own
// in a list file, so an item of the same task that differs in any other part counts as changed;
// everything else is added or removed.
#include <ctime>
#include <string>
#include <string_view>

#include "tarvik/model/tarvik_doc.h"

struct ItemChanges {
    int added = 0;    // in the list now, not in the version
    int removed = 0;  // in the version, not in the list now
    int changed = 0;
};

ItemChanges ChangesBetween(const OwnedItemList& version, const OwnedItemList& now);

// "2 added, 1 removed, 3 changed" with the parts that are not 0, or "the same as now".
std::string DescribeChanges(const ItemChanges& changes);

// When a version was replaced, in local time: "2027-01-02 09:51:58".
std::string VersionTimeText(std::time_t time);

// The items of a list file's bytes; throws the archive's exceptions for a damaged one.
OwnedItemList ReadListItems(std::string_view bytes);
