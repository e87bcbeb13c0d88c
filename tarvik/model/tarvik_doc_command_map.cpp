// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The document's command table: the item commands, the sort and search commands, the counter pane.
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/command_ids.h"

// Ties command identifiers to the document's member functions. A Command entry names the handler
// that carries a command out, and an Update entry with the same identifier names the one that sets
// its state. Add Item, Sort Options and Search have no Update entry, so no rule here limits them,
// while the counter pane has only an Update entry because it shows text and runs nothing.
const platform::CommandMap* CTarvikDoc::GetCommandMap() const {
    using M = platform::CommandsOf<CTarvikDoc>;
    // Static, so the table is built on the first call and the pointer returned below stays valid
    // afterwards.
    static const platform::CommandMap map{
        M::Command<&CTarvikDoc::OnAddItem>(ID_EDIT_ADD_ITEM),
        M::Command<&CTarvikDoc::OnDeleteItem>(ID_EDIT_DELETE_ITEM),
        M::Update<&CTarvikDoc::OnUpdateDeleteItem>(ID_EDIT_DELETE_ITEM),
        M::Command<&CTarvikDoc::OnDeleteCompleted>(ID_EDIT_DELETE_COMPLETED),
        M::Update<&CTarvikDoc::OnUpdateDeleteCompleted>(ID_EDIT_DELETE_COMPLETED),
        M::Command<&CTarvikDoc::OnPreviousItem>(ID_EDIT_PREVIOUS_ITEM),
        M::Update<&CTarvikDoc::OnUpdatePreviousItem>(ID_EDIT_PREVIOUS_ITEM),
        M::Command<&CTarvikDoc::OnNextItem>(ID_EDIT_NEXT_ITEM),
        M::Update<&CTarvikDoc::OnUpdateNextItem>(ID_EDIT_NEXT_ITEM),
        M::Command<&CTarvikDoc::OnItemCompleted>(ID_EDIT_ITEM_COMPLETED),
        M::Update<&CTarvikDoc::OnUpdateItemCompleted>(ID_EDIT_ITEM_COMPLETED),
        M::Command<&CTarvikDoc::OnUndo>(ID_EDIT_UNDO),
        M::Update<&CTarvikDoc::OnUpdateUndo>(ID_EDIT_UNDO),
        M::Command<&CTarvikDoc::OnAutoSort>(ID_VIEW_AUTO_SORT),
        M::Update<&CTarvikDoc::OnUpdateAutoSort>(ID_VIEW_AUTO_SORT),
        M::Command<&CTarvikDoc::OnSort>(ID_VIEW_SORT),
        M::Update<&CTarvikDoc::OnUpdateSort>(ID_VIEW_SORT),
        M::Command<&CTarvikDoc::OnSortOptions>(ID_VIEW_SORT_OPTIONS),
        M::Command<&CTarvikDoc::OnSearch>(ID_VIEW_SEARCH),
        M::Update<&CTarvikDoc::OnUpdateItemCount>(ID_INDICATOR_COUNT),
    };
    return &map;
}
