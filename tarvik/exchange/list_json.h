// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A list's items as JSON, every stored value kept:
//   {"items": [{"task": "Call", "note": "", "date": {"month": 5, "day": 7, "year": 1994,
//     "raw": 130680071}, "completed": 0, "priority": 0}]}
// Texts are UTF-8, converted losslessly from and to the file's Windows-1252 bytes; a date part
// that is not set is null; raw is the stored 32-bit value and may be left out on input.
#include "tarvik/model/tarvik_doc.h"

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// JSON that does not describe a list; the message names the item (from 1) and the field.
class ListJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON text, one item to a line, handed to write a piece at a time so that a long list is
// never held twice.
void WriteItemsJson(std::span<const ItemView> items, const std::function<void(std::string_view)>& write);
// The items of a JSON text; more than kMaxListItems, or nesting or items beyond any list's shape,
// are refused while parsing.
OwnedItemList ItemsFromJson(std::string_view json);

// The archive numbers the class and every item from 1 and stops before 0x7FFE.
constexpr size_t kMaxListItems = 32764;
