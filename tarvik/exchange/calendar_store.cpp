// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/calendar_store.h"

#include "platform/core/file_io.h"
#include "platform/core/file_system.h"
#include "tarvik/exchange/exchange_notices.h"
#include "tarvik/exchange/ical_reader.h"
#include "tarvik/exchange/input_output.h"
#include "tarvik/exchange/list_ical.h"
#include "tarvik/exchange/list_json.h"
#include "tarvik/exchange/parallel.h"
#include "tarvik/exchange/random_uuid.h"
#include "tarvik/exchange/repeating_task.h"
#include "tarvik/model/list_versions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unordered_set>

namespace {

// One task read from a calendar text. piece is an index into the pieces of the same ParsedFile, so
// the two must be kept together; order is empty when the calendar gave the task no position.
struct ParsedTask {
    size_t piece;
    std::string uid;
    std::unique_ptr<CTarvikItem> item;
    std::optional<size_t> order;
};

// The outcome of reading one calendar file. Look at failure first: when it is set, reading stopped
// somewhere, and pieces and tasks may be empty or half filled.
struct ParsedFile {
    std::string path;
    platform::FileRecord record;
    std::vector<CalendarPiece> pieces;
    std::vector<ParsedTask> tasks;
    ImportAdjustments adjustments;
    std::exception_ptr failure;
};

// Puts a stored exception into words by throwing it again, so failure must not be null. An
// exception of a type not caught here, such as std::bad_alloc, leaves this function and ends the
// caller's work too.
std::string FailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const platform::NotRegularFileException&) {
        // The exception thrown for a FIFO or device carries EINVAL, whose strerror text would say
        // nothing about the kind of file.
        return "not a regular file";
    } catch (const platform::FileException& e) {
        return std::strerror(e.m_osError);
    } catch (const std::runtime_error& e) {  // IcalReadError, InputTooLarge
        return e.what();
    }
}

// A VTODO still to be mapped. vtodo is borrowed from its calendar's tree, which has to outlive the
// mapping.
struct TaskSource {
    icalcomponent* vtodo;
    size_t piece;
    size_t number;  // among the calendar's VTODOs, from 1, for the warnings
};

// The items of the tasks, mapped on a few threads as a vdir's files are read.
void MapTasks(const std::vector<TaskSource>& sources, bool nameItems, ParsedFile& parsed) {
    // A slot per task lets the threads note adjustments without a lock. They are merged afterwards
    // in index order, so the warnings follow the calendar whichever thread finishes first.
    std::vector<ImportAdjustments> adjustments(sources.size());
    // Sized before the threads start: they assign to their own elements, and a vector that grew
    // meanwhile would move them.
    parsed.tasks.resize(sources.size());
    ForEachIndex(sources.size(), [&](size_t i) {
        const std::string name = nameItems ? "item " + std::to_string(sources[i].number) : "";
        ImportedVtodo imported = ItemFromVtodo(sources[i].vtodo, PropertiesOf(sources[i].vtodo), name, adjustments[i]);
        const char* uid = icalcomponent_get_uid(sources[i].vtodo);
        parsed.tasks[i] = {sources[i].piece, uid ? uid : "", std::move(imported.item), imported.order};
    });
    for (const ImportAdjustments& adjusted : adjustments) {
        parsed.adjustments.replacedCharacters += adjusted.replacedCharacters;
        parsed.adjustments.told.insert(parsed.adjustments.told.end(), adjusted.told.begin(), adjusted.told.end());
    }
}

// A long calendar of the usual shape (one VCALENDAR, its tasks after a short head) is read a task
// at a time, each with the head that gives its TZIDs their zones, on a few threads: libical reads
// a whole calendar, and frees its tree, in one thread. False for any other shape, or a task that
// does not read so; the calendar is then read as a whole, which tells what is wrong where.
bool ReadTasksApart(size_t textSize, bool nameItems, ParsedFile& parsed) {
    // Below this many tasks the calendar is read as a whole. With the head and the end as two
    // further pieces, a calendar needs at least 258 pieces to be read apart.
    constexpr size_t kFewTasks = 256;
    const std::vector<CalendarPiece>& pieces = parsed.pieces;
    if (pieces.size() < 2 + kFewTasks || pieces.front().isTask || pieces.back().isTask) return false;
    const size_t tasks = pieces.size() - 2;
    // The bound is on head size times tasks: a head of 400 bytes before 1000 tasks makes 400,000
    // bytes to read again, so a text of 300,000 bytes is read as a whole and one of 500,000 task
    // by task.
    const std::string& head = pieces.front().text;
    // Read again with every task, the head may cost at most what the calendar costs once.
    if (tasks > kMaxListItems || head.size() * tasks > textSize) return false;
    // A piece between the tasks that is no task ends the attempt, since the small calendars built
    // below would lack its text.
    for (size_t i = 1; i <= tasks; ++i)
        if (!pieces[i].isTask) return false;
    // Results stay in locals until all tasks have been read, so returning false leaves parsed as
    // it was. An element left empty stands for a RECURRENCE-ID task, which makes no item.
    std::vector<std::optional<ParsedTask>> read(tasks);
    std::vector<ImportAdjustments> adjustments(tasks);
    try {
        ForEachIndex(tasks, [&](size_t i) {
            // Head, one task and the closing piece make a complete calendar. Task i is piece i + 1
            // because piece 0 is the head.
            const std::vector<IcalComponent> calendars = ReadIcalendar(head + pieces[i + 1].text + pieces.back().text, false);
            icalcomponent* calendar = calendars.size() == 1 ? calendars.front().get() : nullptr;
            icalcomponent* vtodo = calendar ? icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT) : nullptr;
            // Exactly one VTODO is wanted. The next call goes on from where the first call above
            // left the calendar's iterator, so the two must stay in this order.
            if (!vtodo || icalcomponent_get_next_component(calendar, ICAL_VTODO_COMPONENT))
                throw IcalReadError("not one task");
            if (icalcomponent_get_first_property(vtodo, ICAL_RECURRENCEID_PROPERTY)) return;
            const std::string name = nameItems ? "item " + std::to_string(i + 1) : "";
            ImportedVtodo imported = ItemFromVtodo(vtodo, PropertiesOf(vtodo), name, adjustments[i]);
            const char* uid = icalcomponent_get_uid(vtodo);
            read[i] = ParsedTask{i + 1, uid ? uid : "", std::move(imported.item), imported.order};
        });
    } catch (const IcalReadError&) {
        // One task that does not read gives up the whole attempt. Other kinds of exception are
        // passed on to the caller.
        return false;
    }
    // Going by index gives the tasks and their warnings the order of the text, not the order in
    // which the threads ended.
    for (size_t i = 0; i < tasks; ++i) {
        if (read[i]) parsed.tasks.push_back(std::move(*read[i]));
        parsed.adjustments.replacedCharacters += adjustments[i].replacedCharacters;
        parsed.adjustments.told.insert(parsed.adjustments.told.end(), adjustments[i].told.begin(), adjustments[i].told.end());
    }
    return true;
}

// A calendar's tasks, each with the piece of its text it came from. A task that only changes one
// occurrence of a repeating one (RECURRENCE-ID) is no item of its own: it stays in the text.
void ReadCalendarText(const std::string& text, bool nameItems, ParsedFile& parsed) {
    parsed.pieces = CutAtTasks(text);
    if (ReadTasksApart(text.size(), nameItems, parsed)) return;
    parsed.tasks.clear();
    parsed.adjustments = {};
    // Owns the trees that sources points into, so it has to live until MapTasks returns.
    const std::vector<IcalComponent> calendars = ReadIcalendar(text, false);
    // Pairs the nth VTODO that libical finds with the nth task piece of the text. A surplus on
    // either side throws, because an item tied to the wrong piece would later be saved over
    // another task.
    std::vector<size_t> taskPieces;
    for (size_t i = 0; i < parsed.pieces.size(); ++i)
        if (parsed.pieces[i].isTask) taskPieces.push_back(i);
    std::vector<TaskSource> sources;
    size_t next = 0;
    for (const IcalComponent& calendar : calendars) {
        icalcomponent_get_timezone(calendar.get(), "");  // sorts its time zones before threads look them up
        for (icalcomponent* c = icalcomponent_get_first_component(calendar.get(), ICAL_VTODO_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar.get(), ICAL_VTODO_COMPONENT)) {
            if (next == taskPieces.size()) throw IcalReadError("its tasks cannot be told apart in its text");
            const size_t piece = taskPieces[next++];
            // next has already moved on, so it is the task's number from 1. A RECURRENCE-ID task
            // uses up a piece and a number but gives no source: for a task, a changed occurrence
            // and another task, the sources are numbered 1 and 3.
            if (!icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY)) sources.push_back({c, piece, next});
        }
    }
    if (next != taskPieces.size()) throw IcalReadError("its tasks cannot be told apart in its text");
    MapTasks(sources, nameItems, parsed);
}

// Keeps what goes wrong in the result instead of throwing, so that one bad file among many read on
// threads does not stop the rest. The caller decides whether to throw it again, as Open does for a
// single calendar, or to warn and go on.
ParsedFile ReadCalendarFile(const std::string& path, bool nameItems) {
    ParsedFile parsed;
    parsed.path = path;
    try {
        // A FIFO or a device is no calendar, and is told as such rather than as a wrong path.
        struct stat st {};
        // Checked with stat before the file is opened, because opening a FIFO for reading can wait
        // for a writer without end. Folders and failed calls go on to the read below, which gives
        // the error.
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            throw platform::NotRegularFileException(platform::FileException::invalidFile, EINVAL);
        // Asks for one byte more than allowed: getting it proves the text too long without reading
        // the rest of a huge file.
        const std::string text = platform::ReadFileStart(path, kMaxTextInput + 1, &parsed.record);
        if (text.size() > kMaxTextInput) throw InputTooLarge(kMaxTextInput);
        ReadCalendarText(text, nameItems, parsed);
    } catch (...) {
        parsed.failure = std::current_exception();
    }
    return parsed;
}

// The status of a file of the folder open as folder (AT_FDCWD: a path), for telling cheaply
// whether it may have changed since.
std::optional<platform::FileRecord> StatusIn(int folder, std::string_view name) {
    struct stat st {};
    // The flag 0 follows symbolic links, so a link to a regular file counts as that file. The name
    // is copied because a string_view need not end in a null byte.
    if (::fstatat(folder, std::string(name).c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    platform::FileRecord record = platform::RecordOf(st, {});
    // The contents are not read here, so this record serves SameStatus and not a comparison by
    // hash.
    record.hash = 0;
    return record;
}

std::optional<platform::FileRecord> StatusOf(const std::string& path) { return StatusIn(AT_FDCWD, path); }

// A task file's name in its folder.
std::string_view NameIn(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// Leaves the hash out, since records from StatusIn have none.
bool SameStatus(const platform::FileRecord& a, const platform::FileRecord& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs;
}

// The .ics files of a vdir, in name order; hidden files (temporaries among them) do not count.
using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;

std::vector<std::string> TaskFileNames(const Folder& dir) {
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        // A folder is skipped when the file system reports its type; where d_type is DT_UNKNOWN,
        // it passes here and is dealt with when it is read.
        if (name.starts_with(".") || !name.ends_with(CalendarStore::kTaskFileSuffix) || entry->d_type == DT_DIR) continue;
        names.emplace_back(name);
    }
    // readdir promises no order. Sorting makes the order of files, and so of tasks without a
    // position of their own, the same at each opening.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> TaskFileNames(const std::string& folder) {
    // A null DIR is not passed to closedir, as unique_ptr calls its deleter only for a non-null
    // pointer.
    const Folder dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) throw platform::FileException::FromErrno(errno);
    return TaskFileNames(dir);
}

std::string Joined(const std::vector<CalendarPiece>& pieces) {
    size_t size = 0;
    for (const CalendarPiece& piece : pieces) size += piece.text.size();
    std::string text;
    text.reserve(size);
    for (const CalendarPiece& piece : pieces) text += piece.text;
    return text;
}

std::string NewTaskText(const CTarvikItem& item, const std::string& uid, time_t now, std::string_view lineEnd) {
    IcalComponent vtodo = ItemToVtodo(item, uid, 0, now);
    char* raw = icalcomponent_as_ical_string_r(vtodo.get());
    // Copied before the buffer goes back: the _r variant hands over memory that the caller must
    // free with icalmemory_free_buffer.
    std::string text(raw);
    icalmemory_free_buffer(raw);
    // libical ends lines with CRLF. Dropping the CR fits the task to a calendar with plain LF,
    // which would otherwise get mixed line ends.
    if (lineEnd == "\n") std::erase(text, '\r');
    return text;
}

// Where a new task goes in a calendar's pieces: before its final END:VCALENDAR.
size_t PlaceForNewTask(const std::vector<CalendarPiece>& pieces) {
    // For head, task, end this gives 2, and for pieces that end in a task it gives their count.
    // Either way the place is behind all present tasks, so an insertion there leaves the piece
    // indexes held by entries right.
    return !pieces.empty() && !pieces.back().isTask ? pieces.size() - 1 : pieces.size();
}

}  // namespace

std::string CalendarStore::DisplayName() const { return DisplayNameOf(m_path); }

// Trailing slashes go first, so that "lists/home/" without a displayname file is called "home";
// the root "/" keeps its slash through the loop. The folder's own name is the fallback when
// displayname is missing, unreadable or starts with an empty line.
std::string CalendarStore::DisplayNameOf(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (FormOf(path) == Form::Vdir) {
        // Read as a list file is: a FIFO planted at the name is never waited for.
        constexpr size_t kLongestName = 1024;
        try {
            std::string name = platform::ReadFileStart(path + "/displayname", kLongestName);
            name = name.substr(0, name.find_first_of("\r\n"));
            if (!name.empty()) return name;
        } catch (const platform::FileException&) {  // none, or not a file: the folder's name
        }
    }
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads a list into new items and records, for each of them, the file and piece it came from and
// its values as read. A single calendar that fails to read throws, while a bad file in a folder is
// warned about and left out.
OwnedItemList CalendarStore::Open(const std::string& path) {
    const auto form = FormOf(path);
    if (!form) throw platform::FileException::FromErrno(EINVAL);
    std::vector<ParsedFile> parsed;
    if (*form == Form::IcsFile) {
        NoticeSubject(path);
        parsed.push_back(ReadCalendarFile(path, true));
        if (parsed.front().failure) std::rethrow_exception(parsed.front().failure);
    } else {
        const std::vector<std::string> names = TaskFileNames(path);
        parsed.resize(names.size());
        icaltimezone_get_utc_timezone();  // set up before the threads share it
        // Reading many small files waits for the disk more than it works: more threads.
        ForEachIndex(names.size(), [&](size_t i) { parsed[i] = ReadCalendarFile(path + "/" + names[i], false); }, 8);
    }

    struct Read {
        std::unique_ptr<CTarvikItem> item;
        size_t order;
    };
    // Everything is gathered in locals and moved into the members at the end, so an exception on
    // the way leaves the list that was open before untouched.
    std::vector<Read> read;
    std::vector<StoredFile> files;
    std::unordered_map<uint64_t, Entry> entries;
    std::unordered_map<std::string, platform::FileRecord> others;
    for (ParsedFile& file : parsed) {
        NoticeSubject(file.path);
        if (file.failure) {
            NoticeWarning("left out: " + FailureText(file.failure));
            // Remembered with its status so that ChangesOnDisk stays silent about it until it
            // changes.
            others[file.path] = StatusOf(file.path).value_or(platform::FileRecord{});
            continue;
        }
        WarnAboutAdjustments(file.adjustments);
        // A folder's file without tasks is watched, not owned. A single calendar without tasks
        // does become a stored file, because Register and ChangesOnDisk take m_files.front() for
        // granted.
        if (file.tasks.empty() && *form == Form::Vdir) {
            others[file.path] = StatusOf(file.path).value_or(platform::FileRecord{});
            continue;
        }
        // The limit is for the whole list, so it is checked against the sum over all files read so
        // far.
        if (read.size() + file.tasks.size() > kMaxListItems)
            throw IcalReadError("more than " + std::to_string(kMaxListItems) + " tasks, the most a list file holds");
        StoredFile stored{file.path, file.record, std::move(file.pieces), {}, true, file.record};
        for (ParsedTask& task : file.tasks) {
            stored.items.push_back(task.item->m_identity);
            // files.size() is the index this file gets when it is pushed after the loop. The
            // values must be taken here, before the item is moved into read below.
            entries.emplace(task.item->m_identity,
                            Entry{files.size(), task.piece, std::move(task.uid), ItemValues(*task.item), false, {}});
            // SIZE_MAX puts tasks without a position last, and the stable sort keeps them as read:
            // positions 2, none, 1 come out as 1, 2, none.
            read.push_back({std::move(task.item), task.order.value_or(SIZE_MAX)});
        }
        files.push_back(std::move(stored));
    }
    NoticeSubject(path);
    // tvk's own export comes in order; the sort's buffer for a long list costs more than the check.
    const auto byOrder = [](const Read& a, const Read& b) { return a.order < b.order; };
    if (!std::is_sorted(read.begin(), read.end(), byOrder)) std::stable_sort(read.begin(), read.end(), byOrder);
    OwnedItemList items;
    items.reserve(read.size());
    for (Read& r : read) items.push_back(std::move(r.item));

    m_form = *form;
    m_path = path;
    m_files = std::move(files);
    m_entries = std::move(entries);
    m_otherFiles = std::move(others);
    m_arrivals.clear();
    return items;
}

// Also true for an item the store does not know yet and for one that must be written whatever its
// values.
bool CalendarStore::EditedSinceRead(const CTarvikItem& item) const {
    const auto found = m_entries.find(item.m_identity);
    return found == m_entries.end() || found->second.mustWrite || !found->second.asRead.Matches(item);
}

// Gives a new item a UID and a place in the stored text, without touching the disk. The item must
// not have an entry yet, as emplace would keep the old one while the text was added again.
void CalendarStore::Register(const CTarvikItem& item, time_t now) {
    const std::string uid = RandomUuid();
    if (m_form == Form::Vdir) {
        const std::string text = CalendarHead(std::nullopt) + NewTaskText(item, uid, now, "\r\n") + std::string(kCalendarEnd);
        StoredFile file{m_path + "/" + uid + std::string(CalendarStore::kTaskFileSuffix), {}, CutAtTasks(text), {item.m_identity}, false, {}};
        const auto task = std::find_if(file.pieces.begin(), file.pieces.end(), [](const auto& p) { return p.isTask; });
        // Takes the index the file gets from the push_back that follows, so the two statements
        // must keep this order. mustWrite together with onDisk false marks a file that
        // ChangesOnDisk must not report as removed.
        m_entries.emplace(item.m_identity, Entry{m_files.size(), static_cast<size_t>(task - file.pieces.begin()), uid,
                                                 ItemValues(item), true, {}});
        m_files.push_back(std::move(file));
        return;
    }
    StoredFile& file = m_files.front();
    const size_t place = PlaceForNewTask(file.pieces);
    file.pieces.insert(file.pieces.begin() + static_cast<ptrdiff_t>(place),
                       CalendarPiece{NewTaskText(item, uid, now, LineEndOf(Joined(file.pieces))), true});
    file.items.push_back(item.m_identity);
    m_entries.emplace(item.m_identity, Entry{0, place, uid, ItemValues(item), true, {}});
}

// items must be the whole list: a task the store knows but does not find here is deleted from its
// file. New items are registered first because SaveFiles looks them up with at(), which throws for
// an unknown one.
CalendarStore::SaveResult CalendarStore::Save(const ItemList& items, time_t now,
                                              const std::set<const CTarvikItem*>& overwrite) {
    for (const CTarvikItem* item : items)
        if (!m_entries.count(item->m_identity)) Register(*item, now);
    return SaveFiles(items, now, overwrite);
}

std::set<size_t> CalendarStore::DroppedPieces(const StoredFile& file, const std::vector<uint64_t>& dropped) const {
    std::set<size_t> pieces, owned;
    if (dropped.empty()) return pieces;
    std::set<std::string> uids;
    // Pieces that belong to an item are left out of the search by UID below, so deleting one of
    // two items with the same UID does not take the other along.
    for (uint64_t identity : file.items) owned.insert(m_entries.at(identity).piece);
    for (uint64_t identity : dropped) {
        pieces.insert(m_entries.at(identity).piece);
        // Built as a whole property line, to be compared with the line Properties returns.
        uids.insert("UID:" + m_entries.at(identity).uid);
    }
    // The occurrences a repeating task changed (RECURRENCE-ID) go with it.
    for (size_t i = 0; i < file.pieces.size(); ++i) {
        if (!file.pieces[i].isTask || owned.count(i)) continue;
        const std::vector<std::string> uid = VtodoText(file.pieces[i].text).Properties("UID");
        if (!uid.empty() && uids.count(uid.front())) pieces.insert(i);
    }
    return pieces;
}

CalendarStore::SaveResult CalendarStore::SaveFiles(const ItemList& items, time_t now,
                                                   const std::set<const CTarvikItem*>& overwrite) {
    // What one file needs in this save. Collecting it per file means that a calendar with several
    // changed tasks is written once, not once for each task.
    struct Plan {
        std::map<size_t, std::string> replaced;          // piece -> new text
        std::vector<std::pair<uint64_t, const CTarvikItem*>> touched;
        std::vector<uint64_t> dropped;
        bool force = false;
    };
    std::map<size_t, Plan> plans;
    // A number for this save. Entries of the items present are stamped with it, and an entry still
    // bearing another number belongs to a deleted item.
    ++m_saves;
    for (const CTarvikItem* item : items) {
        Entry& entry = m_entries.at(item->m_identity);
        entry.lastSave = m_saves;
        const bool changed = !entry.asRead.Matches(*item);
        // kNoPiece means that the task vanished from the text on disk and the user has not yet
        // said whether to keep it, so there is nothing to write it into.
        if ((!changed && !entry.mustWrite) || entry.piece == kNoPiece) continue;
        StoredFile& file = m_files[entry.file];
        if (!file.onDisk && !entry.mustWrite) continue;  // removed by another program: asked about first
        Plan& plan = plans[entry.file];
        std::string text = file.pieces[entry.piece].text;
        if (changed) {
            VtodoText vtodo(text);
            UpdateVtodo(vtodo, entry.asRead, *item, now);
            // ContinueSeries marked this task as followed by a new one. If it was reopened before
            // the save, it keeps its repeating rule.
            if (entry.endsSeries && item->m_bCompleted != 0) EndSeries(vtodo);
            text = vtodo.Text();
        }
        plan.replaced[entry.piece] = std::move(text);
        plan.touched.emplace_back(item->m_identity, item);
        // One forced task forces the whole file, as a file is written in one go.
        plan.force = plan.force || entry.mustWrite || overwrite.count(item);
    }
    for (const auto& [identity, entry] : m_entries)
        if (entry.lastSave != m_saves) plans[entry.file].dropped.push_back(identity);

    SaveResult result;
    for (auto& [index, plan] : plans) {
        StoredFile& file = m_files[index];
        const std::set<size_t> droppedPieces = DroppedPieces(file, plan.dropped);
        // A folder's file is removed once all its items are deleted. A single calendar stays,
        // without tasks, and a file that keeps at least one item is rewritten.
        const bool emptied = m_form == Form::Vdir && plan.replaced.empty() && plan.dropped.size() == file.items.size();
        if (emptied) {
            if (file.onDisk) {
                // A file that another program changed since it was read is kept and reported; the
                // store forgets its items either way. If the comparison gives neither Changed nor
                // None, there is no unlinking.
                const platform::FileChange change = platform::CompareWithDisk(file.record, file.path);
                if (change == platform::FileChange::Changed) {
                    result.keptFiles.push_back(file.path);
                } else if (change == platform::FileChange::None) {
                    KeepVersionOfTaskFile(file.path, static_cast<int>(file.items.size()));
                    if (platform::Files().Unlink(file.path.c_str()) != 0) throw platform::FileException::FromErrno(errno);
                    ++result.filesRemoved;
                }
            }
            for (uint64_t identity : plan.dropped) m_entries.erase(identity);
            // The slot is emptied rather than erased, because entries refer to files by index and
            // erasing would shift those behind it. ChangesOnDisk passes over slots with an empty
            // path.
            file = StoredFile{};
            file.onDisk = false;
            continue;
        }
        std::vector<CalendarPiece> next;
        // Maps old piece indexes to new ones. With head, A, B, end and A dropped, B goes from 2 to
        // 1, and moved[1] stays kNoPiece.
        std::vector<size_t> moved(file.pieces.size(), kNoPiece);
        for (size_t i = 0; i < file.pieces.size(); ++i) {
            if (droppedPieces.count(i)) continue;
            moved[i] = next.size();
            const auto replaced = plan.replaced.find(i);
            // Copied, not moved, from the stored pieces: if the write below is refused, the store
            // must still hold the old text.
            next.push_back({replaced == plan.replaced.end() ? file.pieces[i].text : replaced->second, file.pieces[i].isTask});
        }
        platform::FileRecord written;
        try {
            // Without an expected record the write goes ahead whatever is on disk, which suits a
            // new file and a user who chose to overwrite.
            const platform::FileRecord* expected = file.onDisk && !plan.force ? &file.record : nullptr;
            const int tasksBefore = static_cast<int>(file.items.size());
            platform::WriteFileAtomically(file.path, Joined(next), 0666, platform::ExistingMode::Keep, expected, &written,
                                          [tasksBefore](const std::string& real, const platform::FileRecord*) {
                                              KeepVersionOfTaskFile(real, tasksBefore);
                                          });
        } catch (const platform::FileChangedException&) {
            // Nothing in the store has been altered for this file, so its edits and deletions are
            // still pending and the next save tries them again.
            for (const auto& touched : plan.touched) result.changedOnDisk.push_back(touched.second);
            continue;
        }
        ++result.filesWritten;
        file.pieces = std::move(next);
        // Taking over the record of our own write keeps ChangesOnDisk from reporting it as another
        // program's change.
        file.record = file.seen = written;
        file.onDisk = true;
        for (uint64_t identity : plan.dropped) m_entries.erase(identity);
        std::erase_if(file.items, [&](uint64_t identity) { return !m_entries.count(identity); });
        for (uint64_t identity : file.items) {
            Entry& entry = m_entries.at(identity);
            if (entry.piece != kNoPiece) entry.piece = moved[entry.piece];
        }
        // Only now do the saved values become the ones to compare with, as from here on they are
        // what the file holds.
        for (const auto& [identity, item] : plan.touched) {
            Entry& entry = m_entries.at(identity);
            entry.asRead = ItemValues(*item);
            entry.mustWrite = entry.endsSeries = false;
        }
    }
    return result;
}

// Makes the next task for each repeating one completed since it was read. Call it before Save,
// which would store the completed state in asRead and hide the change, and put the returned items
// in the list, or that save takes them for deleted.
OwnedItemList CalendarStore::ContinueSeries(const ItemList& items, time_t now) {
    OwnedItemList next;
    for (const CTarvikItem* item : items) {
        const auto found = m_entries.find(item->m_identity);
        if (found == m_entries.end()) continue;
        Entry& entry = found->second;
        // A task qualifies when it was open as last read and is completed now. endsSeries keeps a
        // second call before the save from making the same occurrence twice.
        if (entry.endsSeries || entry.piece == kNoPiece || entry.asRead.completed != 0 || item->m_bCompleted == 0) continue;
        StoredFile& file = m_files[entry.file];
        const VtodoText task(file.pieces[entry.piece].text);
        if (!IsRepeating(task)) continue;
        const std::string uid = RandomUuid();
        const auto text = NextOccurrence(task, uid, now);
        if (!text) continue;  // the series ends with this one: it keeps its rule
        // The new task in a calendar of its own, with the time zones its dates refer to.
        std::vector<CalendarPiece> pieces;
        for (const CalendarPiece& piece : file.pieces)
            if (!piece.isTask) pieces.push_back(piece);
        const size_t place = PlaceForNewTask(pieces);
        pieces.insert(pieces.begin() + static_cast<ptrdiff_t>(place), CalendarPiece{*text, true});
        ParsedFile parsed;
        try {
            // The new text goes through the same reader as a file does, so the item has the values
            // it will have when the list is opened again.
            ReadCalendarText(Joined(pieces), false, parsed);
        } catch (const IcalReadError&) {
            continue;
        }
        if (parsed.tasks.size() != 1) continue;
        std::unique_ptr<CTarvikItem> occurrence = std::move(parsed.tasks.front().item);
        const uint64_t identity = occurrence->m_identity;
        // Set after the new task is certain. Earlier, a failure above would end the series at the
        // save with no task to follow it.
        entry.endsSeries = true;
        if (m_form == Form::Vdir) {
            m_entries.emplace(identity, Entry{m_files.size(), place, uid, ItemValues(*occurrence), true, {}});
            m_files.push_back(StoredFile{m_path + "/" + uid + std::string(CalendarStore::kTaskFileSuffix), {}, std::move(pieces), {identity}, false, {}});
        } else {
            StoredFile& calendar = m_files.front();
            const size_t at = PlaceForNewTask(calendar.pieces);
            calendar.pieces.insert(calendar.pieces.begin() + static_cast<ptrdiff_t>(at), CalendarPiece{*text, true});
            calendar.items.push_back(identity);
            m_entries.emplace(identity, Entry{0, at, uid, ItemValues(*occurrence), true, {}});
        }
        next.push_back(std::move(occurrence));
    }
    return next;
}

// Reads a stored file again and matches its tasks to our entries by UID. Differences go into
// changes for the caller to settle with TakeTheirs or KeepOurs; no item is altered here.
void CalendarStore::Reread(size_t index, const std::unordered_map<uint64_t, CTarvikItem*>& items,
                           std::vector<DiskChange>& changes) {
    StoredFile& file = m_files[index];
    // Noted before reading, so that a file that fails to read is warned about once and then left
    // alone until its status changes.
    file.seen = StatusOf(file.path).value_or(platform::FileRecord{});
    // A file whose items were all deleted here keeps its record, so that the save that removes
    // it sees that another program changed it.
    if (m_form == Form::Vdir &&
        std::none_of(file.items.begin(), file.items.end(), [&](uint64_t identity) { return items.count(identity); }))
        return;
    ParsedFile parsed = ReadCalendarFile(file.path, m_form == Form::IcsFile);
    if (parsed.failure) {
        NoticeSubject(file.path);
        NoticeWarning("not read again: " + FailureText(parsed.failure));
        return;
    }
    std::unordered_map<std::string, size_t> byUid;
    for (size_t i = 0; i < parsed.tasks.size(); ++i) byUid.emplace(parsed.tasks[i].uid, i);
    std::vector<bool> matched(parsed.tasks.size());
    for (uint64_t identity : file.items) {
        Entry& entry = m_entries.at(identity);
        const auto found = items.find(identity);
        CTarvikItem* item = found == items.end() ? nullptr : found->second;
        // Tells the caller that there are unsaved edits here as well, so that taking the other
        // side would lose them.
        const bool edited = item && !entry.asRead.Matches(*item);
        const auto task = byUid.find(entry.uid);
        if (task != byUid.end() && !matched[task->second]) {
            matched[task->second] = true;
            ParsedTask& theirs = parsed.tasks[task->second];
            entry.piece = theirs.piece;
            // Their values are compared with those last read, not with the item: an edit made here
            // alone is no change on disk. asRead stays as it was until the user has chosen.
            if (item && !entry.asRead.Matches(*theirs.item))
                changes.push_back({DiskChange::Changed, file.path, item, std::move(theirs.item), edited});
            continue;
        }
        if (entry.mustWrite && m_form == Form::IcsFile && entry.piece != kNoPiece) {
            // Ours, never written yet: it stays in the text that the next save writes.
            const size_t place = PlaceForNewTask(parsed.pieces);
            // file.pieces still holds the old text, and the entries not yet visited still index
            // into it. That is why the new pieces replace it after this loop.
            parsed.pieces.insert(parsed.pieces.begin() + static_cast<ptrdiff_t>(place), file.pieces[entry.piece]);
            entry.piece = place;
            continue;
        }
        // The text is put aside so that KeepOurs can restore the task with the properties the list
        // does not show; until then kNoPiece keeps SaveFiles away from it.
        if (entry.piece != kNoPiece) entry.detached = file.pieces[entry.piece].text;
        entry.piece = kNoPiece;
        if (item) changes.push_back({DiskChange::Removed, file.path, item, nullptr, edited});
    }
    for (size_t i = 0; i < parsed.tasks.size(); ++i) {
        if (matched[i]) continue;
        ParsedTask& task = parsed.tasks[i];
        // What TakeTheirs needs to adopt the task. The piece index stays right although our own
        // tasks were inserted, as they went in behind all tasks read.
        m_arrivals[task.item->m_identity] = Arrival{file.path, task.piece, task.uid};
        changes.push_back({DiskChange::Added, file.path, nullptr, std::move(task.item), false});
    }
    file.pieces = std::move(parsed.pieces);
    file.record = parsed.record;
    file.onDisk = true;
}

// Reads a file new to the folder, or one without tasks that has changed since. It joins m_files
// when one of its tasks is taken, and waits in m_arrivingFiles until then.
void CalendarStore::ReadArrival(const std::string& path, std::vector<DiskChange>& changes) {
    ParsedFile parsed = ReadCalendarFile(path, false);
    const platform::FileRecord status = StatusOf(path).value_or(platform::FileRecord{});
    if (parsed.failure || parsed.tasks.empty()) {
        if (parsed.failure) {
            NoticeSubject(path);
            NoticeWarning("left out: " + FailureText(parsed.failure));
        }
        m_otherFiles[path] = status;
        return;
    }
    m_otherFiles.erase(path);
    for (ParsedTask& task : parsed.tasks) {
        m_arrivals[task.item->m_identity] = Arrival{path, task.piece, task.uid};
        changes.push_back({DiskChange::Added, path, nullptr, std::move(task.item), false});
    }
    m_arrivingFiles[path] = StoredFile{path, parsed.record, std::move(parsed.pieces), {}, true, status};
}

// Compares the files with what the store last saw and returns the differences. Added tasks must be
// settled before the next call, which forgets the arrivals of this one.
std::vector<CalendarStore::DiskChange> CalendarStore::ChangesOnDisk(const ItemList& items) {
    std::unordered_map<uint64_t, CTarvikItem*> byIdentity;
    for (CTarvikItem* item : items) byIdentity.emplace(item->m_identity, item);
    std::vector<DiskChange> changes;
    m_arrivals.clear();
    m_arrivingFiles.clear();
    if (m_form == Form::IcsFile) {
        StoredFile& file = m_files.front();
        const auto status = StatusOf(file.path);
        if (status && SameStatus(*status, file.seen)) return changes;
        // The status differs but the contents may not, as after a touch. Noting the new status
        // spares this comparison the next time.
        if (platform::CompareWithDisk(file.record, file.path) == platform::FileChange::None) {
            file.seen = status.value_or(platform::FileRecord{});
            return changes;
        }
        Reread(0, byIdentity, changes);
        return changes;
    }
    // By name, each file looked at through the folder rather than by its whole path.
    const Folder dir(::opendir(m_path.c_str()), ::closedir);
    if (!dir) return changes;  // the folder itself is gone or unreadable: whoever follows it tells
    const std::vector<std::string> names = TaskFileNames(dir);
    const int folder = ::dirfd(dir.get());
    const std::unordered_set<std::string_view> onDisk(names.begin(), names.end());
    // Holds views into the paths in m_files, which is safe to do because neither Reread nor
    // ReadArrival adds to or removes from that vector.
    std::unordered_set<std::string_view> known;
    for (size_t i = 0; i < m_files.size(); ++i) {
        StoredFile& file = m_files[i];
        if (file.path.empty()) continue;
        const std::string_view name = NameIn(file.path);
        known.insert(name);
        if (!onDisk.count(name)) {
            // The removal was reported before, or the file was never written, so nothing new is
            // told.
            if (!file.onDisk) continue;
            file.onDisk = false;
            for (uint64_t identity : file.items) {
                const auto found = byIdentity.find(identity);
                if (found == byIdentity.end()) continue;
                const bool edited = !m_entries.at(identity).asRead.Matches(*found->second);
                changes.push_back({DiskChange::Removed, file.path, found->second, nullptr, edited});
            }
            continue;
        }
        // Ours, not written yet.
        if (!file.onDisk && std::any_of(file.items.begin(), file.items.end(),
                                        [&](uint64_t identity) { return m_entries.at(identity).mustWrite; }))
            continue;
        const auto status = StatusIn(folder, name);
        // A file that was gone and is back is read again even if its status is the same, since its
        // tasks were reported as removed.
        if (file.onDisk && status && SameStatus(*status, file.seen)) continue;
        Reread(i, byIdentity, changes);
    }
    for (const std::string& name : names) {
        if (known.count(name)) continue;
        const std::string path = m_path + "/" + name;
        const auto other = m_otherFiles.find(path);
        const auto status = StatusIn(folder, name);
        // Told about once, until it changes; a FIFO or a device is not looked at again.
        if (other != m_otherFiles.end() && (!status || SameStatus(*status, other->second))) continue;
        ReadArrival(path, changes);
    }
    // A file that has left the folder is forgotten, so one that later appears under the same name
    // is read afresh.
    std::erase_if(m_otherFiles, [&](const auto& other) { return !onDisk.count(NameIn(other.first)); });
    return changes;
}

// Accepts the other program's side of a change. For an added task, the caller must also put
// change.incoming into its list, as it is neither moved nor copied here.
void CalendarStore::TakeTheirs(DiskChange& change) {
    switch (change.kind) {
    case DiskChange::Changed: {
        if (!change.item || !change.incoming) return;
        const ItemValues theirs(*change.incoming);
        // The values are copied into the existing item, so pointers to it stay valid. With asRead
        // set to the same values, the item counts as unedited.
        theirs.CopyTo(*change.item);
        m_entries.at(change.item->m_identity).asRead = theirs;
        return;
    }
    case DiskChange::Added: {
        const auto arrival = m_arrivals.find(change.incoming->m_identity);
        if (arrival == m_arrivals.end()) return;
        size_t index = 0;
        // The first task taken from a new file moves that file into m_files. Further tasks of it,
        // and those added to a file already stored, find it there by path.
        if (auto file = m_arrivingFiles.find(arrival->second.path); file != m_arrivingFiles.end()) {
            index = m_files.size();
            m_files.push_back(std::move(file->second));
            m_arrivingFiles.erase(file);
        } else {
            const auto known = std::find_if(m_files.begin(), m_files.end(),
                                            [&](const StoredFile& f) { return f.path == arrival->second.path; });
            if (known == m_files.end()) return;
            index = static_cast<size_t>(known - m_files.begin());
        }
        const uint64_t identity = change.incoming->m_identity;
        m_files[index].items.push_back(identity);
        m_entries.emplace(identity, Entry{index, arrival->second.piece, arrival->second.uid,
                                          ItemValues(*change.incoming), false, {}});
        m_arrivals.erase(arrival);
        return;
    }
    case DiskChange::Removed: {
        if (!change.item) return;
        const auto entry = m_entries.find(change.item->m_identity);
        if (entry == m_entries.end()) return;
        // The identity must leave the file's list along with its entry: DroppedPieces looks up all
        // identities of a file with at(), which throws for a missing one.
        std::erase(m_files[entry->second.file].items, entry->first);
        m_entries.erase(entry);
        return;
    }
    }
}

// Keeps the item as it is here against the change on disk. Nothing is written yet; the entry is
// set up so that the next save does it.
void CalendarStore::KeepOurs(const DiskChange& change) {
    if (!change.item) return;
    const auto found = m_entries.find(change.item->m_identity);
    if (found == m_entries.end()) return;
    Entry& entry = found->second;
    // With their values as the base, the item differs again wherever ours does, and the save
    // writes those differences into their text.
    if (change.kind == DiskChange::Changed && change.incoming) entry.asRead = ItemValues(*change.incoming);
    if (change.kind != DiskChange::Removed) return;
    // Makes SaveFiles write the task although its values have not changed, and lets it through for
    // a file no longer on disk.
    entry.mustWrite = true;
    if (m_form == Form::IcsFile && entry.piece == kNoPiece) {
        std::vector<CalendarPiece>& pieces = m_files.front().pieces;
        entry.piece = PlaceForNewTask(pieces);
        // The text saved by Reread returns behind the present tasks, so other entries keep their
        // indexes and this one has a piece to be saved from.
        pieces.insert(pieces.begin() + static_cast<ptrdiff_t>(entry.piece), CalendarPiece{entry.detached, true});
        entry.detached.clear();
    }
}
