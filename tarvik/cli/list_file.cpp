// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/list_file.h"

#include "platform/core/archive.h"
#include "platform/core/document_io.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/exchange/input_output.h"
#include "tarvik/model/list_versions.h"

#include "platform/core/cp1252.h"
#include "platform/core/exceptions.h"

#include <cstring>
#include <ctime>
#include <span>

namespace {
// Reads the list file's bytes with read; false after a reported failure.
bool ReadListBytes(const std::string& path, std::optional<InputBytes>& bytes,
                   const std::function<void(platform::Archive&)>& read) {
    SetFailureSubject(DisplayName(path));
    try {
        // The input is opened inside the caller's optional, not in a local, so views that read
        // takes into the bytes stay valid after the return. ReadListToShow depends on this.
        const std::string_view view = bytes.emplace(path).View();
        platform::Archive in(std::span(reinterpret_cast<const uint8_t*>(view.data()), view.size()));
        read(in);
        return true;
    } catch (...) {
        // Catches whatever opening or parsing throws, so callers see only false. The exception has
        // to be fetched here, while it is still being handled.
        platform::ReportFileFailure(DisplayName(path), std::current_exception(), platform::FileOperation::Reading);
        return false;
    }
}
}  // namespace

bool ReadListFile(const std::string& path, CTarvikDoc& doc) {
    // "-" is tested first, so standard input is read as a list file and never as a calendar. The
    // store for a calendar lasts only for this block; a caller that wants to save back in place
    // needs ReadCalendarItems with a store of its own.
    if (path != "-" && CalendarStore::FormOf(path)) {
        CalendarStore store;
        return ReadCalendarItems(path, store, doc.m_allItems);
    }
    // These bytes go away on return, so the document may not keep views into them.
    std::optional<InputBytes> bytes;
    return ReadListBytes(path, bytes, [&](platform::Archive& in) { doc.Serialize(in); });
}

bool ReadListToShow(const std::string& path, ListToShow& list) {
    if (path != "-" && CalendarStore::FormOf(path)) {
        CalendarStore store;
        if (!ReadCalendarItems(path, store, list.calendarItems)) return false;
        // The views borrow from the items owned by list.calendarItems, so that member must stay
        // unchanged while the views are in use; the temporary list of pointers may go.
        list.items = ViewsOf(FileOrder(list.calendarItems));
        return true;
    }
    return ReadListBytes(path, list.bytes, [&](platform::Archive& in) { list.items = ReadListItems(in); });
}

std::vector<ItemView> ViewsOf(const ItemList& items) {
    std::vector<ItemView> views;
    views.reserve(items.size());
    for (const CTarvikItem* item : items) views.push_back(item->View());
    return views;
}

bool WriteListFile(const std::string& path, CTarvikDoc& doc) {
    // Serializing happens inside the callback, when WriteOutputFile asks for the bytes. The hook
    // that keeps the earlier version plays no part when the path is "-".
    return WriteOutputFile(path, [&] {
        platform::Archive out;
        doc.Serialize(out);
        return std::string(out.Bytes().begin(), out.Bytes().end());
    }, KeepVersionOfFile);
}

bool ReadCalendarItems(const std::string& path, CalendarStore& store, OwnedItemList& items) {
    SetFailureSubject(path);
    try {
        // Assigned only once Open has returned, so a failed read leaves the caller's items as they
        // were.
        items = store.Open(path);
        return true;
    } catch (const platform::FileException&) {  // told as for a list file
        platform::ReportFileFailure(path, std::current_exception(), platform::FileOperation::Reading);
    } catch (const std::runtime_error& e) {  // IcalReadError, InputTooLarge
        // These errors bring their own text. Exceptions outside the two handled types pass on to
        // the caller, unlike in ReadListBytes.
        TellFailure(e.what());
    }
    return false;
}

bool WriteCalendarItems(CalendarStore& store, CTarvikDoc& doc) {
    const std::string& path = store.GetPath();
    SetFailureSubject(path);
    try {
        // A completed occurrence of a repeating task: its series goes on in a new item.
        for (auto& next : store.ContinueSeries(FileOrder(doc), std::time(nullptr))) doc.m_allItems.push_back(std::move(next));
        // The order is taken afresh because the loop above may have appended items, which the list
        // handed to ContinueSeries does not contain.
        const CalendarStore::SaveResult saved = store.Save(FileOrder(doc), std::time(nullptr));
        for (const std::string& kept : saved.keptFiles)
            TellWarning(kept + " was changed by another program since it was read, so it was kept");
        // The subject stays the same, so two such tasks give one line holding both messages.
        for (const CTarvikItem* item : saved.changedOnDisk)
            TellFailure("\"" + platform::Cp1252ToUtf8(item->m_strTask) +
                        "\" was changed by another program since it was read; it was not written over.");
        // Kept files only cause warnings; a single task changed on disk makes the result false.
        return saved.changedOnDisk.empty();
    } catch (...) {
        platform::ReportFileFailure(path, std::current_exception(), platform::FileOperation::Writing);
        return false;
    }
}

bool WriteOutputFile(const std::string& path, const std::function<std::string()>& store,
                     const platform::ReplaceHook& beforeReplacing) {
    SetFailureSubject(OutputName(path));
    // A named file gets its bytes and its hook through WriteDocumentFile; only "-" goes on to the
    // code below, where the hook is not used.
    if (path != "-") return platform::WriteDocumentFile(path, store, 0666, nullptr, nullptr, beforeReplacing);
    try {
        // The store callback finishes before WriteOutput is called, so if it throws, nothing has
        // gone to standard output.
        WriteOutput(path, store());
        return true;
    } catch (...) {
        platform::ReportFileFailure(OutputName(path), std::current_exception(), platform::FileOperation::Writing);
        return false;
    }
}

// The pointers remain owned by items: appending to it leaves them valid, while removing an item
// makes its pointer dangle.
ItemList FileOrder(const OwnedItemList& items) {
    ItemList order;
    order.reserve(items.size());
    for (const auto& item : items) order.push_back(item.get());
    return order;
}

ItemList FileOrder(const CTarvikDoc& doc) { return FileOrder(doc.m_allItems); }
