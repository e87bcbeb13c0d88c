// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The fields tvk add and tvk modify take (--task, --note, --date, --priority), read and checked
// as the item form takes them, and stored into the current item as the form stores them.
#include "tarvik/cli/arguments.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/model/tarvik_doc.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ItemFields {
    std::optional<std::string> task, note;
    std::optional<PackedDate> date;
    std::optional<int16_t> priority;
};

std::vector<std::string_view> ItemFieldOptions();

// The fields given; empty after a refusal that the program's message told (a wrong date part, a
// text over the form's limit). UsageError for a wrong priority word or an unencodable text.
std::optional<ItemFields> ReadItemFields(const Arguments& args);

// The whole of tvk add and tvk modify on FILE: read the fields, open the list, make the item to
// change current (false after a told refusal), store the fields, save; the exit status.
int EditItemFields(const Arguments& args, bool (*makeCurrent)(EditSession& session, const Arguments& args));

// Stores the fields into the document's current item; with auto sort on, a changed sort field
// moves the item to its place, as an edit in the item form does.
void StoreItemFields(CTarvikDoc& doc, const ItemFields& fields);
