// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// One step of a list's undo history: what an item command changed, kept so that Undo can put
// the list back as it was before the command.
#include "tarvik/model/packed_date.h"
#include "tarvik/model/tarvik_item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// The item's values before the command (Item Completed, typing in the form), and its places:
// typing may have moved it to another sorted place.
struct UndoItemValues {
    CTarvikItem* item;
    CTarvikItem before;
    int allIndex;
    int shownIndex;
};

// An item the command added; undoing it removes the item.
struct UndoItemAdded {
    CTarvikItem* item;
};

// An item the command removed, owned here until Undo puts it back at its places.
struct UndoItemRemoved {
    std::unique_ptr<CTarvikItem> item;
    int allIndex;
    int shownIndex;
};

// The search criteria and sort state of a document.
struct UndoViewState {
    int16_t showAll, caseSensitive, wholeWord, priorityMask, dateMode;
    std::string findTask, findNote;
    PackedDate dateFrom, dateTo;
    int16_t autoSort, sortKey;
};

// The whole arrangement before the command: a sort or a search, which keep the same items in
// another order, or every item replaced by others (a reload, a restore), whose items, in the
// order of all, are owned here.
struct UndoArrangement {
    std::vector<CTarvikItem*> all;
    std::vector<CTarvikItem*> shown;
    bool itemsReplaced = false;
    std::vector<std::unique_ptr<CTarvikItem>> replaced;
    UndoViewState view;
};

struct UndoStep {
    std::string name;    // what Undo says it undid
    int16_t current;     // the current index before
    bool changesItems;   // false for a sort or search: the modified flag stays as it is
    bool wasModified;    // the modified flag before, or true once the list was saved or reloaded since
    std::variant<UndoItemValues, UndoItemAdded, UndoItemRemoved, UndoArrangement> change;
};
