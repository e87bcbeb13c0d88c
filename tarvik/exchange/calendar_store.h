// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A list that lives in an iCalendar file or a vdir folder and is saved there in place: each item
// keeps the task it was read from, with every property and component other programs stored, and
// a save writes only what the user changed. Items are known by their m_identity, so an item
// deleted and a new one made at its address are never mixed up.
#include "tarvik/exchange/calendar_text.h"
#include "tarvik/exchange/vtodo_update.h"
#include "tarvik/model/tarvik_doc.h"

#include "platform/core/file_record.h"

#include <ctime>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CalendarStore {
public:
    enum class Form {
        IcsFile,  // one VCALENDAR (or several) in one file
        Vdir,     // a folder with one .ics file per task, as vdirsyncer keeps a CalDAV list
    };
    // The form of the list at path: a folder is a vdir, a name ending in ".ics" an iCalendar file;
    // nothing for anything else (a list file).
    static std::optional<Form> FormOf(const std::string& path);
    // Whether the name ends in ".ics", whatever the file is.
    static bool NamesIcsFile(const std::string& path);
    static constexpr std::string_view kTaskFileSuffix = ".ics";

    // Reads the list at path and returns its items: those tvk wrote in their X-TARVIK-ORDER, the
    // others after them in the order of the file (of the file names in a vdir). A file of a vdir
    // that cannot be read is left out and told as a warning naming it. Throws IcalReadError,
    // InputTooLarge or platform::FileException; the store is unchanged then.
    OwnedItemList Open(const std::string& path);

    Form GetForm() const { return m_form; }
    const std::string& GetPath() const { return m_path; }
    // A vdir's name for people: its "displayname" file's first line, else the folder's name; an
    // iCalendar file's name.
    std::string DisplayName() const;
    // The same for any path: a list file's or a calendar's name, a task folder's displayname.
    static std::string DisplayNameOf(std::string path);

    // True when the item differs from what was read for it (or it is new since).
    bool EditedSinceRead(const CTarvikItem& item) const;

    struct SaveResult {
        size_t filesWritten = 0;
        size_t filesRemoved = 0;
        // Items whose file another program changed since it was read: not written, so that a
        // question can come first (save again with them in overwrite, or take theirs in).
        std::vector<const CTarvikItem*> changedOnDisk;
        // Files of deleted items that another program changed since: left where they are.
        std::vector<std::string> keptFiles;
    };
    // Saves the list as it now is: the tasks of changed items are changed in place (see
    // UpdateVtodo), new items get a task with a random UUID, the tasks of items not in the list
    // any more are removed. A vdir writes only the files of changed and new items, each atomically,
    // and removes a deleted item's file only when nobody changed it since; an iCalendar file is
    // written as a whole, and not at all when another program changed it (every changed item is
    // in changedOnDisk then). Throws platform::FileException after a failure; what was written
    // before it is saved.
    SaveResult Save(const ItemList& items, time_t now, const std::set<const CTarvikItem*>& overwrite = {});

    // Repeating tasks (RRULE, RDATE) that the user completed since they were read go on as
    // other clients expect: the completed one keeps its UID and loses the rule at the next save,
    // and the series goes on in a new open task on its next date (DTSTART and DUE moved by the
    // same days, a new UID), returned here for the caller to put into its list. Call it before
    // Save, as often as wanted: each completion continues its series once.
    OwnedItemList ContinueSeries(const ItemList& items, time_t now);

    // A task file of a vdir that another program changed, made or removed since it was read or
    // written, task by task; for an iCalendar file, the tasks in it that changed.
    struct DiskChange {
        enum Kind { Changed, Added, Removed } kind;
        std::string file;                       // the path of the task's file
        CTarvikItem* item = nullptr;            // the list's item (Changed, Removed)
        std::unique_ptr<CTarvikItem> incoming;  // what the file holds now (Changed, Added)
        bool editedHere = false;                // the user changed the item too: ask first
    };
    // Every change is to be taken in or kept against before the next call.
    std::vector<DiskChange> ChangesOnDisk(const ItemList& items);
    // Takes the change in: a changed item gets the file's values, an added one is the store's
    // from now on (the caller puts change.incoming into its list), a removed one is forgotten (the
    // caller deletes change.item).
    void TakeTheirs(DiskChange& change);
    // Keeps the user's version of the item: the file as it now is becomes the base, so the next
    // save writes the user's changed values into it (and the file again, for a removed one).
    void KeepOurs(const DiskChange& change);

private:
    struct StoredFile {
        std::string path;
        platform::FileRecord record;
        std::vector<CalendarPiece> pieces;
        std::vector<uint64_t> items;  // the identities of the items read from it
        bool onDisk = true;           // false for a file still to be written, or one removed
        platform::FileRecord seen;    // its status when last looked at (no hash)
    };
    struct Entry {
        size_t file;
        size_t piece;
        std::string uid;
        ItemValues asRead;
        bool mustWrite = false;  // new, or removed on disk and kept by the user
        std::string detached;    // the task's text after another program removed it from the file
        bool endsSeries = false; // completed, its series goes on in a new task: loses its rule
        uint64_t lastSave = 0;   // the last save that was handed its item, to find those deleted
    };
    static constexpr size_t kNoPiece = SIZE_MAX;
    // A task that another program added, until it is taken in.
    struct Arrival {
        std::string path;
        size_t piece;
        std::string uid;
    };

    // The pieces of a file that go with its deleted items.
    std::set<size_t> DroppedPieces(const StoredFile& file, const std::vector<uint64_t>& dropped) const;
    SaveResult SaveFiles(const ItemList& items, time_t now, const std::set<const CTarvikItem*>& overwrite);
    void Register(const CTarvikItem& item, time_t now);
    void Reread(size_t file, const std::unordered_map<uint64_t, CTarvikItem*>& items, std::vector<DiskChange>& changes);
    void ReadArrival(const std::string& path, std::vector<DiskChange>& changes);

    Form m_form = Form::IcsFile;
    std::string m_path;
    uint64_t m_saves = 0;  // saves so far, each marking the entries of the items it was handed
    std::vector<StoredFile> m_files;
    std::unordered_map<uint64_t, Entry> m_entries;  // by item identity
    // Files of a vdir that hold no item (unreadable, or without a task), by path, with when they
    // were last looked at, so that they are told about once.
    std::unordered_map<std::string, platform::FileRecord> m_otherFiles;
    // Tasks other programs added since the last look, until taken in: by the incoming item's
    // identity, and the new files of a vdir that hold them, by path.
    std::unordered_map<uint64_t, Arrival> m_arrivals;
    std::unordered_map<std::string, StoredFile> m_arrivingFiles;
};
