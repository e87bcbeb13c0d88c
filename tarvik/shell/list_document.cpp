// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/list_document.h"

#include "platform/core/document_io.h"
#include "platform/core/exceptions.h"
#include "platform/core/file_io.h"
#include "platform/core/message_box.h"
#include "platform/core/status_note.h"
#include "tarvik/exchange/ical_reader.h"
#include "tarvik/exchange/input_output.h"
#include "tarvik/exchange/list_ical.h"
#include "tarvik/model/report_exception.h"
#include "tarvik/resources/command_ids.h"

#include <ctime>
#include <filesystem>

namespace {

// Reads, saves and follows a list through one of two routes, chosen by whether m_store is set.
// Without a store the base class handles a list file as a whole; with one, the calendar store
// saves single tasks and reports what other programs changed on disk. ReadList and WriteList
// switch between the routes and replace the store only once the new place has been read or
// written, except that opening a list file drops it first. A save that meets outside changes takes
// them in through TakeOutsideChanges and then saves once more.
std::string Count(size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A calendar that cannot be read: what is wrong, and where.
void ReportUnreadable(const std::string& path, const std::string& problem) {
    platform::ShowMessageText(path + "\nThis calendar cannot be read: " + problem, platform::MessageButtons::Ok,
                              platform::MessageIcon::Exclamation);
}

// "Keep your version" keeps both sides' work where it can: the other program's changes to what the
// list does not show stay, and only the values the user changed are written over it.
bool UserKeepsTheirOwn(const CalendarStore::DiskChange& change) {
    // The item is the list's own, so the question names the task as the user sees it here, not as
    // the other program left it.
    const std::string task = "\"" + std::string(change.item->m_strTask) + "\"";
    const std::string question =
        change.kind == CalendarStore::DiskChange::Removed
            ? "Another program removed the task " + task + ", which you have changed.\n\nKeep it?"
            : "Another program changed the task " + task + ", which you have changed too.\n\n"
              "Keep your version? No takes the other program's version.";
    return platform::ShowMessageText(question, platform::MessageButtons::YesNo, platform::MessageIcon::Question, 0,
                                     platform::IDYES) == platform::IDYES;
}

}  // namespace

const platform::CommandMap* CListDocument::GetCommandMap() const {
    using M = platform::CommandsOf<CListDocument>;
    // Built once and shared by all documents of this class; the base class's map is passed along
    // for the other commands.
    static const platform::CommandMap map({M::Command<&CListDocument::OnItemCompletedGoingOn>(ID_EDIT_ITEM_COMPLETED)},
                                          CTarvikDoc::GetCommandMap());
    return &map;
}

void CListDocument::OnItemCompletedGoingOn() {
    // Completion comes first, since the store looks for series to continue in the items as they
    // stand. If continuing fails, the completion itself remains.
    OnItemCompleted();
    try {
        ContinueSeries();
    } catch (...) {
        ReportException(std::current_exception());  // the next save tries again
    }
}

void CListDocument::ContinueSeries() {
    if (!m_store) return;
    OwnedItemList next = m_store->ContinueSeries(Items(), std::time(nullptr));
    // Saving in place calls this too, so the usual case of nothing to continue leaves without any
    // notification.
    if (next.empty()) return;
    for (auto& item : next) AddItemAsStep(std::move(item), "Next occurrence");
    NotifyCurrentItem();
    NotifyAllItems();
}

std::string CListDocument::TitleOfPath(const std::string& path) const {
    // Only the path the store was opened from gets the calendar's name; any other path is titled
    // by the base class.
    if (m_store && m_store->GetPath() == path) return m_store->DisplayName();
    return CTarvikDoc::TitleOfPath(path);
}

std::vector<std::string> CListDocument::WatchedPaths() const {
    if (m_store) return {m_store->GetPath()};
    return CTarvikDoc::WatchedPaths();
}

// The pointers belong to m_allItems and follow its order. They hold only until items are added or
// removed, so callers build the list anew for each use.
ItemList CListDocument::Items() const {
    ItemList items;
    items.reserve(m_allItems.size());
    for (const auto& item : m_allItems) items.push_back(item.get());
    return items;
}

bool CListDocument::ReadList(const std::string& path) {
    if (!CalendarStore::FormOf(path)) {
        // With the store gone, later saves, titles and watching treat the document as a list file.
        m_store.reset();
        return CTarvikDoc::ReadList(path);
    }
    // Opened into locals, so a calendar that fails to open leaves the current items and store
    // untouched.
    auto store = std::make_unique<CalendarStore>();
    OwnedItemList items;
    try {
        items = store->Open(path);
    } catch (const IcalReadError& e) {
        ReportUnreadable(path, e.what());
        return false;
    } catch (const InputTooLarge& e) {
        ReportUnreadable(path, e.what());
        return false;
    } catch (...) {
        platform::ReportFileFailure(path, std::current_exception(), platform::FileOperation::Reading);
        return false;
    }
    // Emptied before the items are replaced, so that nothing shown refers to an item already
    // deleted.
    m_shownItems.clear();
    m_allItems = std::move(items);
    m_store = std::move(store);
    SetModifiedFlag(false);
    return true;
}

// The store's own path is saved in place, a list file is written whole, and another calendar file
// is created from the list. A task folder other than the one opened is refused.
bool CListDocument::WriteList(const std::string& path) {
    if (m_store && m_store->GetPath() == path) {
        // What the store did not read again cannot be put back in place: a folder that is gone
        // would come back holding only the changed tasks, or as a list file by its name.
        if (!std::filesystem::exists(path)) {
            platform::ShowMessageText(path + "\nThis calendar was deleted or moved by another program. Use Save As to "
                                             "keep the list.",
                                      platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
            return false;
        }
        return SaveInPlace();
    }
    const auto form = CalendarStore::FormOf(path);
    if (!form) {
        // On failure the store stays, and the document still belongs to its calendar.
        if (!CTarvikDoc::WriteList(path)) return false;
        m_store.reset();  // the list lives in that file from now on
        return true;
    }
    if (*form == CalendarStore::Form::IcsFile) return SaveAsNewCalendar(path);
    platform::ShowMessageText(path + "\nA list is saved as a task folder only where it was opened from one.",
                              platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    return false;
}

// Needs m_store, which WriteList has checked.
bool CListDocument::SaveInPlace() {
    try {
        ContinueSeries();  // a task completed where no command saw it
        CalendarStore::SaveResult result = m_store->Save(Items(), std::time(nullptr));
        if (!result.changedOnDisk.empty()) {
            // Another program got there first: its changes come in, or are kept against, task by
            // task, and what is left to write goes out on top of them.
            TakeOutsideChanges();
            const CalendarStore::SaveResult again = m_store->Save(Items(), std::time(nullptr));
            // Both passes count towards the note: 3 tasks written first and 1 after the merge are
            // reported as 4.
            result.filesWritten += again.filesWritten;
            result.filesRemoved += again.filesRemoved;
            // The calendar changed yet again during the merge. The save counts as failed and the
            // modified flag is left alone, so the list can be saved again.
            if (!again.changedOnDisk.empty()) return false;
        }
        SetModifiedFlag(false);
        platform::ShowStatusNote(GetTitle() + ": " + Count(result.filesWritten, "task written", "tasks written") +
                                 (result.filesRemoved ? ", " + Count(result.filesRemoved, "removed", "removed") : ""));
        return true;
    } catch (...) {
        platform::ReportFileFailure(m_store->GetPath(), std::current_exception(), platform::FileOperation::Writing);
        return false;
    }
}

// Writes the whole list, then opens the result with a new store, so that later saves can work task
// by task.
bool CListDocument::SaveAsNewCalendar(const std::string& path) {
    try {
        const ItemList items = Items();
        platform::WriteFileAtomically(path, ListToIcs(items, std::time(nullptr)), 0666,
                                      platform::ExistingMode::Keep);
        // From now on the list lives in that calendar: its tasks are the items, in the list's order.
        auto store = std::make_unique<CalendarStore>();
        OwnedItemList read = store->Open(path);
        // Thrown before any identity is copied, so the document keeps its former store and
        // identities, although the file has been written.
        if (read.size() != items.size()) throw IcalReadError("the calendar written does not hold the list");
        // Pairs items by position, which relies on the calendar being read back in the order it
        // was written. The document's own items stay; only their identities are taken over.
        for (size_t i = 0; i < items.size(); ++i) items[i]->m_identity = read[i]->m_identity;
        m_store = std::move(store);
        SetModifiedFlag(false);
        return true;
    } catch (const IcalReadError& e) {
        ReportUnreadable(path, e.what());
    } catch (...) {
        platform::ReportFileFailure(path, std::current_exception(), platform::FileOperation::Writing);
    }
    return false;
}

// Returns false only for a list file, which has no store. True means the calendar was dealt with
// here, even if it is gone or could not be compared.
bool CListDocument::TakeOutsideChanges() {
    if (!m_store) return false;
    // A calendar gone is no list of removed tasks: the window keeps them all, unsaved.
    const bool gone = !std::filesystem::exists(m_store->GetPath());
    // Acts only when the calendar goes from present to gone, so repeated calls do not repeat the
    // note. If it comes back and vanishes again, the user is told again.
    if (gone && !m_gone) {
        SetModifiedFlag();
        platform::ShowStatusNote(GetTitle() + " was deleted or moved by another program. Save As keeps the list.");
    }
    m_gone = gone;
    if (gone) return true;
    std::vector<CalendarStore::DiskChange> changes;
    try {
        changes = m_store->ChangesOnDisk(Items());
    } catch (...) {
        ReportException(std::current_exception());
        return true;
    }
    size_t changed = 0, added = 0, removed = 0;
    for (CalendarStore::DiskChange& change : changes) {
        // Copied first, because TakeIn may alter the change or move its contents away.
        const auto kind = change.kind;
        if (!TakeIn(change)) continue;
        (kind == CalendarStore::DiskChange::Added ? added : kind == CalendarStore::DiskChange::Removed ? removed : changed)++;
    }
    // Nothing visible changed, so the views are not refreshed and no note appears.
    if (changed + added + removed == 0) return true;
    NotifyCurrentItem();
    NotifyAllItems();
    std::string note;
    // Zero counts are left out: 2 changed, 0 added and 1 removed give "2 tasks changed, 1 task
    // removed".
    for (const auto& [count, what] : {std::pair{changed, "changed"}, {added, "added"}, {removed, "removed"}})
        if (count) note += (note.empty() ? "" : ", ") + Count(count, "task", "tasks") + " " + what;
    platform::ShowStatusNote(GetTitle() + ": " + note + " by another program");
    return true;
}

bool CListDocument::TakeIn(CalendarStore::DiskChange& change) {
    using Kind = CalendarStore::DiskChange::Kind;
    // The question comes up only for items edited here; other changes are taken in silently.
    if (change.editedHere && UserKeepsTheirOwn(change)) {
        m_store->KeepOurs(change);
        return false;
    }
    switch (change.kind) {
        case Kind::Changed: {
            // A copy, not a reference: TakeTheirs alters the item in place, and
            // RecordOutsideChange needs its former state.
            const CTarvikItem before = *change.item;
            m_store->TakeTheirs(change);
            RecordOutsideChange(*change.item, before);
            return true;
        }
        case Kind::Added:
            // The store goes first, because the next line moves the incoming item out of the
            // change.
            m_store->TakeTheirs(change);
            TakeInAddedItem(std::move(change.incoming));
            return true;
        case Kind::Removed:
            // The store is told while the item is still in the list.
            m_store->TakeTheirs(change);
            TakeInRemovedItem(*change.item);
            return true;
    }
    return false;
}
