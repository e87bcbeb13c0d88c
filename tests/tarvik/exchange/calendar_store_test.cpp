// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/calendar_store.h"

#include "tarvik/exchange/exchange_notices.h"
#include "tarvik/exchange/list_ical.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <regex>
#include <sys/stat.h>

namespace {

// A task as another program writes it: a timed DUE in a zone, and what a list cannot show.
const std::string kForeignTask =
    "BEGIN:VTODO\r\nUID:call-1@example.com\r\nDTSTAMP:20261201T090000Z\r\nSEQUENCE:2\r\n"
    "SUMMARY:Call the plumber\r\nLOCATION:Kitchen\r\nCATEGORIES:home,urgent\r\n"
    "DUE;TZID=Europe/Berlin:20270110T150000\r\nPRIORITY:1\r\nSTATUS:NEEDS-ACTION\r\n"
    "BEGIN:VALARM\r\nTRIGGER;RELATED=START:PT-2H\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nEND:VALARM\r\n"
    "END:VTODO\r\n";
// STATUS:CANCELLED has no counterpart of its own in an item and is read as completed, so this task
// also shows that a save does not turn it into COMPLETED while nobody edits it.
const std::string kOtherTask =
    "BEGIN:VTODO\r\nUID:bread-2@example.com\r\nDTSTAMP:20261201T090000Z\r\nSUMMARY:Buy bread\r\n"
    "STATUS:CANCELLED\r\nEND:VTODO\r\n";

// The wrapper is the same text each time, so a test can compare a whole file with Calendar(...)
// byte for byte.
std::string Calendar(const std::string& tasks) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//Tasks//EN\r\n" + tasks + "END:VCALENDAR\r\n";
}

// The pointers stay owned by the argument and are good just as long as its items live. The list is
// a snapshot: after an item is added or erased, it has to be built again before the next call to
// the store.
ItemList Borrowed(const OwnedItemList& items) {
    ItemList list;
    for (const auto& item : items) list.push_back(item.get());
    return list;
}

// Registers itself as the receiver of notices when built and clears the registration when
// destroyed, so two of these must not overlap: the end of one would silence the other.
struct Warnings : ExchangeNotices {
    Warnings() { SetExchangeNotices(this); }
    ~Warnings() override { SetExchangeNotices(nullptr); }
    void Subject(const std::string& path) override { subject = path; }
    // The path last given to Subject goes in front of the text, so a test can tell which file a
    // warning was about, as in "<folder>/broken.ics: left out: line ...".
    void Warning(std::string_view text) override { told.push_back(subject + ": " + std::string(text)); }
    std::string subject;
    std::vector<std::string> told;
};

// Save takes the time as an argument, so the stamps it writes can be foretold: this one appears as
// 20270102T090000Z.
constexpr time_t kNow = 1798880400;  // 2027-01-02 09:00:00 UTC

// The tests compare inode numbers to see whether a file was written: a file replaced by a new one
// under the same name gets another inode, even where the bytes are equal.
struct stat StatusOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// A list kept in one .ics file that holds all its tasks, so a change to one task means writing the
// file anew around the others.
class IcsStore : public testing::Test {
protected:
    // The file has to be on disk before the store opens it, since what the store reads here is
    // what later edits and later states of the file are compared with.
    void Open(const std::string& tasks) {
        WriteBytes(path, Calendar(tasks));
        items = store.Open(path);
    }
    TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    const std::string path = folder.File("tasks.ics");
    CalendarStore store;
    OwnedItemList items;
};

// Follows one task through an edit of its date and title. What the list can show is changed in the
// task's text, and what it cannot show, such as the place, the categories and the alarm, has to
// come through unchanged.
TEST_F(IcsStore, KeepsEveryOtherPropertyAndChangesOnlyWhatTheUserChanged) {
    Open(kForeignTask + kOtherTask);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->m_bCompleted, 1);  // cancelled shows as done

    // Nothing changed: nothing written.
    const auto before = StatusOf(path);
    // Saving unedited items must not touch the file at all: no count of files written, and the
    // same inode as before.
    EXPECT_EQ(store.Save(Borrowed(items), kNow).filesWritten, 0u);
    EXPECT_EQ(StatusOf(path).st_ino, before.st_ino);

    // The item holds a day and no time of day. Moving it from January 10 to 12 must therefore
    // shift the date inside DUE and leave 15:00 and Europe/Berlin as the other program wrote them.
    items[0]->m_date = MakeDate(1, 12, 2027);  // two days later
    items[0]->m_strTask = "Call the plumber again";
    EXPECT_TRUE(store.EditedSinceRead(*items[0]));
    EXPECT_FALSE(store.EditedSinceRead(*items[1]));
    const auto saved = store.Save(Borrowed(items), kNow);
    EXPECT_EQ(saved.filesWritten, 1u);
    // A save makes the saved values the new base for comparison, so the item no longer counts as
    // edited.
    EXPECT_FALSE(store.EditedSinceRead(*items[0]));
    const std::string text = ReadBytes(path);
    EXPECT_NE(text.find("SUMMARY:Call the plumber again\r\n"), std::string::npos);
    EXPECT_NE(text.find("DUE;TZID=Europe/Berlin:20270112T150000\r\n"), std::string::npos);
    // A task that is written gets the time of the save as its DTSTAMP, and its revision number
    // goes up by one, from 2 to 3.
    EXPECT_NE(text.find("DTSTAMP:20270102T090000Z\r\nSEQUENCE:3\r\n"), std::string::npos) << text;
    // The task had no LAST-MODIFIED when it was read, so this line is added rather than replaced.
    EXPECT_NE(text.find("LAST-MODIFIED:20270102T090000Z\r\n"), std::string::npos);
    for (const char* kept : {"LOCATION:Kitchen\r\n", "CATEGORIES:home,urgent\r\n", "TRIGGER;RELATED=START:PT-2H\r\n",
                             "PRIORITY:1\r\nSTATUS:NEEDS-ACTION\r\n"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
    EXPECT_NE(text.find(kOtherTask), std::string::npos) << "an unchanged task stays byte for byte";
}

// Save is not told about deletions or additions. It finds them by comparing the list it is given
// with what it read before.
TEST_F(IcsStore, TakesNewItemsWithARandomUuidAndLosesDeletedOnes) {
    Open(kForeignTask + kOtherTask);
    items.erase(items.begin());
    auto added = std::make_unique<CTarvikItem>(MakeDate(2, 1, 2027));
    added->m_strTask = "New one";
    items.push_back(std::move(added));
    store.Save(Borrowed(items), kNow);
    const std::string text = ReadBytes(path);
    EXPECT_EQ(text.find("call-1@example.com"), std::string::npos);
    // The pattern is that of a random UUID: the third group begins with the version digit 4, and
    // the fourth with 8, 9, a or b for the variant.
    EXPECT_TRUE(std::regex_search(text, std::regex("UID:[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\r\n")));
    // The new task stands after the existing ones and before the end of the calendar. MakeDate
    // takes month, day, year, so (2, 1, 2027) becomes the all-day date 20270201, and PRIORITY:5
    // comes from an item whose priority was never set.
    EXPECT_TRUE(text.ends_with("SUMMARY:New one\r\nDUE;VALUE=DATE:20270201\r\nPRIORITY:5\r\nSTATUS:NEEDS-ACTION\r\n"
                               "END:VTODO\r\nEND:VCALENDAR\r\n")) << text;
    // A second store knows nothing but the file, so this shows that the text on disk reads back as
    // the same list.
    CalendarStore again;
    const OwnedItemList back = again.Open(path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1]->m_strTask, "New one");
}

TEST_F(IcsStore, AFileChangedByAnotherProgramIsNotOverwritten) {
    Open(kForeignTask);
    // The other program adds a task and leaves the edited one as it was. The file still differs
    // from what was read, and that is enough for the save to hold back.
    WriteBytes(path, Calendar(kForeignTask + kOtherTask));
    items[0]->m_nPriority = PRIORITY_OPTIONAL;
    const auto saved = store.Save(Borrowed(items), kNow);
    EXPECT_EQ(saved.filesWritten, 0u);
    // The caller learns which items were not written, so that it can ask the user about them.
    EXPECT_EQ(saved.changedOnDisk, std::vector<const CTarvikItem*>{items[0].get()});
    EXPECT_EQ(ReadBytes(path), Calendar(kForeignTask + kOtherTask));
}

// A list kept as a folder with one .ics file for each task. SetUp fills it with two readable
// tasks, a broken file and the folder's name, which makes the four files that later counts start
// from.
class VdirStore : public testing::Test {
protected:
    void SetUp() override {
        WriteBytes(folder.File("call.ics"), Calendar(kForeignTask));
        WriteBytes(folder.File("bread.ics"), Calendar(kOtherTask));
        // Neither component is ended, so the file cannot be read as a calendar.
        WriteBytes(folder.File("broken.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\n");
        // The line feed at the end is not part of the name: DisplayName gives "Household".
        WriteBytes(folder.File("displayname"), "Household\n");
        items = store.Open(folder.Path().string());
    }
    // Searches by the present title and gives null when there is none. A test that renames an item
    // has to keep the pointer from before, which stays good while the item is in items.
    CTarvikItem* Task(std::string_view task) {
        for (const auto& item : items)
            if (item->m_strTask == task) return item.get();
        return nullptr;
    }

    TempFolder folder;
    // Members are built before SetUp runs, so the warnings of the first Open are caught too.
    Warnings warnings;
    CalendarStore store;
    OwnedItemList items;
};

TEST_F(VdirStore, OpensEveryTaskFileAndLeavesOutOneThatCannotBeRead) {
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(store.DisplayName(), "Household");
    // One warning, for broken.ics: displayname is not taken for a task file that failed to read.
    ASSERT_EQ(warnings.told.size(), 1u);
    EXPECT_TRUE(warnings.told[0].starts_with(folder.File("broken.ics") + ": left out: line ")) << warnings.told[0];
}

TEST_F(VdirStore, ASaveWritesOnlyTheChangedItemsFileAndOneForEachNewItem) {
    const auto bread = StatusOf(folder.File("bread.ics"));
    Task("Call the plumber")->m_bCompleted = 1;
    auto added = std::make_unique<CTarvikItem>(MakeDate(2, 1, 2027));
    added->m_strTask = "Fresh";
    items.push_back(std::move(added));
    const auto saved = store.Save(Borrowed(items), kNow);
    // The two files are call.ics, written again, and a new one for the added item.
    EXPECT_EQ(saved.filesWritten, 2u);
    EXPECT_EQ(StatusOf(folder.File("bread.ics")).st_mtim.tv_nsec, bread.st_mtim.tv_nsec);
    EXPECT_EQ(StatusOf(folder.File("bread.ics")).st_ino, bread.st_ino);
    const std::string call = ReadBytes(folder.File("call.ics"));
    // Marking the item done becomes three properties: the status, the time of the save as the time
    // of completion, and 100 percent.
    EXPECT_NE(call.find("STATUS:COMPLETED\r\nCOMPLETED:20270102T090000Z\r\nPERCENT-COMPLETE:100\r\n"), std::string::npos) << call;
    const auto names = folder.Names();
    // Four files from SetUp and one for the new item make five.
    EXPECT_EQ(names.size(), 5u);  // broken.ics and displayname stay
    EXPECT_EQ(ReadBytes(folder.File("broken.ics")), "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\n");
    // A second save writes nothing.
    EXPECT_EQ(store.Save(Borrowed(items), kNow).filesWritten, 0u);
}

TEST_F(VdirStore, ADeletedItemsFileGoesUnlessAnotherProgramChangedIt) {
    // An empty line at the end leaves the task as it was, yet the bytes are no longer those that
    // were read, so the file counts as changed by another program.
    WriteBytes(folder.File("bread.ics"), Calendar(kOtherTask) + "\r\n");
    items.clear();
    // An empty list means that both items were deleted. call.ics is as it was read and goes;
    // bread.ics is kept and named to the caller. broken.ics never became an item, so it stays and
    // is not reported.
    const auto saved = store.Save({}, kNow);
    EXPECT_EQ(saved.filesRemoved, 1u);
    EXPECT_EQ(saved.keptFiles, std::vector<std::string>{folder.File("bread.ics")});
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"bread.ics", "broken.ics", "displayname"}));
}

// Goes through the three kinds of change that another program can make, with an unsaved edit
// waiting in the list all the while.
TEST_F(VdirStore, ChangesOnDiskComeTaskByTask) {
    CTarvikItem* call = Task("Call the plumber");
    CTarvikItem* bread = Task("Buy bread");
    call->m_strNote = "unsaved here";
    std::string renamed = kOtherTask;
    renamed.replace(renamed.find("Buy bread"), 9, "Buy rye bread");
    WriteBytes(folder.File("bread.ics"), Calendar(renamed));
    std::string moved = kForeignTask;
    moved.replace(moved.find("LOCATION:Kitchen"), 16, "LOCATION:Cellar");  // not a value the list shows
    WriteBytes(folder.File("call.ics"), Calendar(moved));
    WriteBytes(folder.File("new.ics"), Calendar("BEGIN:VTODO\r\nUID:n\r\nSUMMARY:From the phone\r\nEND:VTODO\r\n"));

    auto changes = store.ChangesOnDisk(Borrowed(items));
    // Three files differ but two changes are told. call.ics differs just in its LOCATION, which no
    // item shows, so there is nothing to ask the user.
    ASSERT_EQ(changes.size(), 2u);
    // The order of the changes is not part of what is tested, so they are picked out by kind.
    auto& changed = changes[0].kind == CalendarStore::DiskChange::Changed ? changes[0] : changes[1];
    auto& added = changes[0].kind == CalendarStore::DiskChange::Added ? changes[0] : changes[1];
    EXPECT_EQ(changed.item, bread);
    EXPECT_FALSE(changed.editedHere);
    EXPECT_EQ(changed.incoming->m_strTask, "Buy rye bread");
    EXPECT_EQ(added.incoming->m_strTask, "From the phone");
    // For a changed task, this copies the incoming values into the item the list already has, so
    // pointers to that item stay good.
    store.TakeTheirs(changed);
    EXPECT_EQ(bread->m_strTask, "Buy rye bread");
    // For an added task, the store notes the new item and the caller puts it into the list.
    // TakeTheirs comes first because the move on the next line leaves change.incoming empty.
    store.TakeTheirs(added);
    items.push_back(std::move(added.incoming));
    EXPECT_TRUE(store.ChangesOnDisk(Borrowed(items)).empty());

    // The note edited here lands on the other program's version of the file.
    const auto saved = store.Save(Borrowed(items), kNow);
    // Just call.ics needs writing: bread and the new task already match their files. The save is
    // not held back, because ChangesOnDisk has taken note of the other program's text, and the
    // note is written into that text.
    EXPECT_EQ(saved.filesWritten, 1u);
    EXPECT_TRUE(saved.changedOnDisk.empty());
    const std::string text = ReadBytes(folder.File("call.ics"));
    EXPECT_NE(text.find("LOCATION:Cellar\r\n"), std::string::npos);
    EXPECT_NE(text.find("DESCRIPTION:unsaved here\r\n"), std::string::npos);

    std::filesystem::remove(folder.File("new.ics"));
    changes = store.ChangesOnDisk(Borrowed(items));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, CalendarStore::DiskChange::Removed);
    EXPECT_EQ(changes[0].item->m_strTask, "From the phone");
}

// Unlike the test before, nothing calls ChangesOnDisk between the other program's write and the
// save, so the store first meets the new text while saving.
TEST_F(VdirStore, ASaveOverAFileChangedOnDiskWaitsForTheQuestion) {
    CTarvikItem* call = Task("Call the plumber");
    call->m_strTask = "Mine";
    std::string theirs = kForeignTask;
    theirs.replace(theirs.find("Call the plumber"), 16, "Theirs");
    WriteBytes(folder.File("call.ics"), Calendar(theirs));
    auto saved = store.Save(Borrowed(items), kNow);
    EXPECT_EQ(saved.changedOnDisk, std::vector<const CTarvikItem*>{call});
    EXPECT_NE(ReadBytes(folder.File("call.ics")).find("SUMMARY:Theirs"), std::string::npos);
    // The third argument names the items whose files may be overwritten although they changed on
    // disk. It stands for the user's answer to the question.
    saved = store.Save(Borrowed(items), kNow, {call});
    EXPECT_EQ(saved.filesWritten, 1u);
    EXPECT_NE(ReadBytes(folder.File("call.ics")).find("SUMMARY:Mine"), std::string::npos);
}

TEST_F(VdirStore, ADeletedItemAndANewOneAtItsAddressAreNotMixedUp) {
    CTarvikItem* bread = Task("Buy bread");
    // The old item is freed before the new one is made, so the allocator may hand out the same
    // address again. A store that knew its items by address alone would take "Other" for an edit
    // of "Buy bread" and write it into bread.ics.
    std::erase_if(items, [&](const auto& item) { return item.get() == bread; });
    auto fresh = std::make_unique<CTarvikItem>();
    fresh->m_strTask = "Other";
    items.push_back(std::move(fresh));
    store.Save(Borrowed(items), kNow);
    EXPECT_FALSE(std::filesystem::exists(folder.File("bread.ics")));
    // Still four: bread.ics is gone and the new item has a file of its own.
    EXPECT_EQ(folder.Names().size(), 4u);
}

}  // namespace

namespace {

TEST_F(IcsStore, ACompletedOccurrenceEndsItsSeriesAndTheSeriesGoesOnInANewTask) {
    Open("BEGIN:VTODO\r\nUID:plants\r\nDTSTAMP:20261201T090000Z\r\nSUMMARY:Water the plants\r\n"
         "DTSTART;TZID=Europe/Berlin:20261206T080000\r\nDUE;TZID=Europe/Berlin:20261207T180000\r\n"
         "RRULE:FREQ=WEEKLY;BYDAY=SU\r\nLOCATION:Balcony\r\nEND:VTODO\r\n");
    items[0]->m_bCompleted = 1;
    // The next task is handed to the caller and is not in the list yet. It must be added before
    // the save, or the series would stop here.
    OwnedItemList next = store.ContinueSeries(Borrowed(items), kNow);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]->m_bCompleted, 0);
    EXPECT_EQ(next[0]->m_strTask, "Water the plants");
    // The completed item is still in the list, so without a memory of what has gone on, a second
    // call would make the same task again.
    EXPECT_TRUE(store.ContinueSeries(Borrowed(items), kNow).empty()) << "each completion goes on once";
    items.push_back(std::move(next[0]));
    store.Save(Borrowed(items), kNow);
    // Cutting the file into tasks lets the checks tell the old task from the new one, since both
    // have the same title and place.
    const auto pieces = CutAtTasks(ReadBytes(path));
    std::vector<std::string> tasks;
    for (const auto& piece : pieces)
        if (piece.isTask) tasks.push_back(piece.text);
    ASSERT_EQ(tasks.size(), 2u);
    // The finished task keeps its UID and loses its rule, so it stands as a single completed task
    // and other programs do not repeat it.
    EXPECT_EQ(tasks[0].find("RRULE"), std::string::npos);
    EXPECT_NE(tasks[0].find("UID:plants\r\n"), std::string::npos);
    EXPECT_NE(tasks[0].find("STATUS:COMPLETED\r\n"), std::string::npos);
    // The weekly rule moves the start from Sunday, December 6 to December 13. The due time moves
    // by the same week, from December 7 to 14, so the span between them and the times of day stay.
    for (const char* kept : {"RRULE:FREQ=WEEKLY;BYDAY=SU\r\n", "DTSTART;TZID=Europe/Berlin:20261213T080000\r\n",
                             "DUE;TZID=Europe/Berlin:20261214T180000\r\n", "LOCATION:Balcony\r\n", "STATUS:NEEDS-ACTION\r\n"})
        EXPECT_NE(tasks[1].find(kept), std::string::npos) << kept << tasks[1];
    EXPECT_EQ(tasks[1].find("UID:plants"), std::string::npos);
}

}  // namespace

namespace {

// The same as for a folder, but all three changes sit in one file, and one of them removes a task
// that was edited here.
TEST_F(IcsStore, ChangesToTheFileComeTaskByTaskAndTheUsersEditsLandOnTheirVersion) {
    Open(kForeignTask + kOtherTask);
    CTarvikItem* call = items[0].get();
    CTarvikItem* bread = items[1].get();
    bread->m_strNote = "rye";  // unsaved here
    std::string renamed = kForeignTask;
    renamed.replace(renamed.find("Call the plumber"), 16, "Call the plumber now");
    WriteBytes(path, Calendar(renamed + "BEGIN:VTODO\r\nUID:phone\r\nSUMMARY:From the phone\r\nEND:VTODO\r\n"));

    auto changes = store.ChangesOnDisk(Borrowed(items));
    // The call is renamed, the bread is missing and the task from the phone is new.
    ASSERT_EQ(changes.size(), 3u);
    using Kind = CalendarStore::DiskChange::Kind;
    for (auto& change : changes) {
        if (change.kind == Kind::Changed) {
            EXPECT_EQ(change.item, call);
            EXPECT_FALSE(change.editedHere);
            store.TakeTheirs(change);
        } else if (change.kind == Kind::Removed) {
            EXPECT_EQ(change.item, bread);
            EXPECT_TRUE(change.editedHere);
            // The user keeps a task that the other program deleted. It stays in the list, and the
            // next save puts it back into the file.
            store.KeepOurs(change);
        } else {
            EXPECT_EQ(change.incoming->m_strTask, "From the phone");
            store.TakeTheirs(change);
            items.push_back(std::move(change.incoming));
        }
    }
    EXPECT_EQ(call->m_strTask, "Call the plumber now");
    // Each change has been answered, by taking theirs or by keeping ours, and is not told again.
    EXPECT_TRUE(store.ChangesOnDisk(Borrowed(items)).empty());
    const auto saved = store.Save(Borrowed(items), kNow);
    EXPECT_EQ(saved.filesWritten, 1u);
    const std::string text = ReadBytes(path);
    // Just the bread is written into the new text. The renamed task keeps even its old DTSTAMP,
    // because its values were taken from the file and not edited here.
    EXPECT_NE(text.find(renamed), std::string::npos) << "their task untouched";
    EXPECT_NE(text.find("UID:phone\r\nSUMMARY:From the phone\r\n"), std::string::npos);
    EXPECT_NE(text.find("UID:bread-2@example.com"), std::string::npos);
    EXPECT_NE(text.find("DESCRIPTION:rye\r\n"), std::string::npos);
}

}  // namespace

namespace {

// A long calendar is read a task at a time; the items are those a whole reading gives.
TEST_F(IcsStore, ALongCalendarGivesTheItemsOfAWholeReading) {
    // A zone that exists in this text alone, so each task needs this definition for its time to be
    // understood, also when the tasks are read one at a time.
    const std::string zone =
        "BEGIN:VTIMEZONE\r\nTZID:Custom/Zone\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETFROM:+1400\r\n"
        "TZOFFSETTO:+1400\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    std::string tasks;
    // The descriptions alone make 90,000 bytes. The hours and priorities run from 0 to 9, so
    // neighbouring tasks differ and a mix-up would show.
    for (int i = 0; i < 300; ++i)
        tasks += "BEGIN:VTODO\r\nUID:t" + std::to_string(i) + "\r\nSUMMARY:Task " + std::to_string(i) +
                 "\r\nDUE;TZID=Custom/Zone:20270110T0" + std::to_string(i % 10) + "0000\r\nPRIORITY:" +
                 std::to_string(i % 10) + "\r\nDESCRIPTION:" + std::string(300, 'n') + "\r\nEND:VTODO\r\n";
    const std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//EN\r\n" + zone + tasks + "END:VCALENDAR\r\n";
    WriteBytes(path, text);
    items = store.Open(path);
    // ItemsFromIcs reads the same text in one go and serves as the yardstick.
    const OwnedItemList whole = ItemsFromIcs(text);
    ASSERT_EQ(items.size(), whole.size());
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_TRUE(ItemValues(*items[i]) == ItemValues(*whole[i])) << i;
    EXPECT_EQ(items[0]->m_date, MakeDate(1, 9, 2027));  // 00:00 at +14:00 is the day before in New York

    items[299]->m_strTask = "Last";
    store.Save(Borrowed(items), kNow);
    const std::string saved = ReadBytes(path);
    // Everything before the last task, with the zone and 299 tasks in it, must be the bytes that
    // were read.
    EXPECT_EQ(saved.substr(0, saved.find("UID:t299")), text.substr(0, text.find("UID:t299")));
    EXPECT_NE(saved.find("SUMMARY:Last\r\n"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(IcsStore, ADeletedRepeatingTaskTakesItsChangedOccurrencesAlong) {
    // A single occurrence moved to another day: it shares the UID of its series and is told apart
    // by RECURRENCE-ID.
    const std::string moved = "BEGIN:VTODO\r\nUID:plants\r\nRECURRENCE-ID;VALUE=DATE:20261213\r\nSUMMARY:Water the plants\r\n"
                              "DUE;VALUE=DATE:20261214\r\nEND:VTODO\r\n";
    Open("BEGIN:VTODO\r\nUID:plants\r\nSUMMARY:Water the plants\r\nDUE;VALUE=DATE:20261206\r\nRRULE:FREQ=WEEKLY\r\n"
         "END:VTODO\r\n" + moved + kOtherTask);
    ASSERT_EQ(items.size(), 2u);  // the changed occurrence is no item of its own
    items.erase(items.begin());
    store.Save(Borrowed(items), kNow);
    // Left behind, the changed occurrence would be a task without its series.
    EXPECT_EQ(ReadBytes(path), Calendar(kOtherTask));
}

// The rule allows two occurrences, December 7 and 14. Completing the first gives a task with
// COUNT=1, and completing that one gives nothing more.
TEST_F(IcsStore, ASeriesThatCountsItsOccurrencesGoesOnWithOneFewer) {
    Open("BEGIN:VTODO\r\nUID:twice\r\nSUMMARY:Twice\r\nDUE;VALUE=DATE:20261207\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\nEND:VTODO\r\n");
    items[0]->m_bCompleted = 1;
    OwnedItemList next = store.ContinueSeries(Borrowed(items), kNow);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]->m_date, MakeDate(12, 14, 2026));
    next[0]->m_bCompleted = 1;
    items.push_back(std::move(next[0]));
    EXPECT_TRUE(store.ContinueSeries(Borrowed(items), kNow).empty()) << "the second was the last";
    store.Save(Borrowed(items), kNow);
    EXPECT_NE(ReadBytes(path).find("RRULE:FREQ=WEEKLY;COUNT=1\r\n"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(VdirStore, FifosAmongTheFilesAreNeverWaitedForAndTheTaskOneIsToldAboutOnce) {
    // Opening a FIFO to read waits until something opens it to write, which nothing here does, so
    // a plain open would hang the test.
    ASSERT_EQ(::mkfifo(folder.File("planted.ics").c_str(), 0600), 0);
    std::filesystem::remove(folder.File("displayname"));
    ASSERT_EQ(::mkfifo(folder.File("displayname").c_str(), 0600), 0);
    warnings.told.clear();
    CalendarStore again;
    const OwnedItemList read = again.Open(folder.Path().string());
    EXPECT_EQ(read.size(), 2u);
    EXPECT_EQ(warnings.told.size(), 2u);  // broken.ics and the FIFO
    // A displayname that is no regular file is passed over without a warning, and the folder's own
    // name is used.
    EXPECT_EQ(again.DisplayName(), folder.Path().filename().string());
    warnings.told.clear();
    // Asked twice, since this check can run again and again: the files that Open warned about must
    // not be told about each time.
    EXPECT_TRUE(again.ChangesOnDisk(Borrowed(read)).empty());
    EXPECT_TRUE(again.ChangesOnDisk(Borrowed(read)).empty());
    EXPECT_TRUE(warnings.told.empty());
}

}  // namespace
