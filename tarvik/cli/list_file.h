// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing list files the way the program does: failures are told through the
// message boxes with the program's texts, and a file is replaced atomically or not at all.
#include "platform/core/file_io.h"
#include "tarvik/exchange/calendar_store.h"
#include "tarvik/model/tarvik_doc.h"

#include "tarvik/exchange/input_output.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Fills the document's list of all items from the file, a pipe or, for "-", standard input, or
// from an iCalendar file or a vdir folder; false after a reported failure, with the document as
// it was.
bool ReadListFile(const std::string& path, CTarvikDoc& doc);
// A list read only to be shown or written in another form: its items as views into the file's
// bytes, or into the items read from a calendar.
struct ListToShow {
    std::optional<InputBytes> bytes;
    OwnedItemList calendarItems;
    std::vector<ItemView> items;
};
// Reads the list as ReadListFile does, with the same failures told.
bool ReadListToShow(const std::string& path, ListToShow& list);
// The items' fields, their texts borrowed from the items.
std::vector<ItemView> ViewsOf(const ItemList& items);

// Writes the document's items, to standard output for "-"; false after a reported failure, with
// the old file untouched. A list replaced is kept as an earlier version.
bool WriteListFile(const std::string& path, CTarvikDoc& doc);
// The items of an iCalendar file or a vdir folder, read into the store that saves them again;
// false after a failure told on the failure line.
bool ReadCalendarItems(const std::string& path, CalendarStore& store, OwnedItemList& items);
// Saves the document's items in place through the store, a repeating task's series going on
// first; false after a failure told, such as a task that another program changed since it was
// read (which is not written over).
bool WriteCalendarItems(CalendarStore& store, CTarvikDoc& doc);

// Writes the bytes that store gives in the same way; beforeReplacing as WriteDocumentFile takes it.
bool WriteOutputFile(const std::string& path, const std::function<std::string()>& store,
                     const platform::ReplaceHook& beforeReplacing = {});

// The items of the list of all items, borrowed, in its order (the file's order before any sort).
ItemList FileOrder(const CTarvikDoc& doc);
ItemList FileOrder(const OwnedItemList& items);
