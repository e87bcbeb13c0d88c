// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tarvik/model/most_recent_list.h"
#include "tarvik/resources/command_ids.h"
#include "tests/support/failing_allocation.h"
#include "tests/tarvik/model/doc_fixture.h"

namespace {
// Takes a document through its life: new, open, save and reload, both when they work and when they
// fail. The tests open files from the fixtures folder or write their own, and then check the
// items, the modified flag, the most recent list and the message boxes. The rule behind most
// failure cases is that a step which did not succeed reports itself and leaves earlier state
// alone, including the file on disk. The most recent list outlives a single document, so some
// tests use a second document beside the fixture's own.
constexpr unsigned kNoItemsFound = 17, kOldVersion = 25, kLow = 1033, kBadFormat = 61728, kNotFound = 61729,
                   kNoWrite = 61732;

std::string Fixture(const std::string& name) { return std::string(TEST_FIXTURES_DIR) + "/" + name; }
}  // namespace

TEST_F(DocTest, NewDocumentHoldsOneFreshItemAndSendsNothing) {
    // The settings have to be in place before the call, because a new document copies its auto
    // sort and sort key from them.
    AppSettings() = {1, 1, SORT_BY_TASK};
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.GetItemCount(), 1);
    ASSERT_EQ(doc.GetShownCount(), 1);
    const CTarvikItem* item = doc.GetCurrentItem();
    EXPECT_EQ(item->m_date, MakeDate(5, 10, 1994));
    EXPECT_EQ(item->m_nPriority, PRIORITY_IMPORTANT);
    EXPECT_TRUE(doc.IsAutoSort());
    EXPECT_EQ(doc.GetSortKey(), SORT_BY_TASK);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(DocTest, OpenShowsEveryItemRecordsTheFullPathAndNotifies) {
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("two_items.tvk")));
    EXPECT_EQ(doc.GetItemCount(), 2);
    EXPECT_EQ(doc.GetShownCount(), 2);
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_FALSE(doc.IsModified());
    // Opening sends notices, unlike creating a new document, which leaves the record empty.
    EXPECT_EQ(TakeNotices(), (Notices{"item 0", "refresh"}));
    EXPECT_EQ(GetMostRecentList(), Fixture("two_items.tvk"));
    EXPECT_TRUE(boxes.Ids().empty());
}

TEST_F(DocTest, OpenWithAutoSortShowsTheItemsSortedAndSortDisabled) {
    AppSettings() = {1, 1, SORT_BY_PRIORITY};
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("sample.tvk")));
    // Guarantees at least two neighbouring pairs, so the loop below cannot pass by having nothing
    // to compare.
    ASSERT_GT(doc.GetShownCount(), 2);
    for (int i = 1; i < doc.GetShownCount(); ++i)
        EXPECT_LE(doc.GetShownItem(i - 1)->m_nPriority, doc.GetShownItem(i)->m_nPriority);
    EXPECT_FALSE(Enabled(ID_VIEW_SORT));
}

TEST_F(DocTest, OpeningAnEmptyListShowsNothingButAddStillWorks) {
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("empty_list.tvk")));
    // An empty list is a valid file: the open succeeds, and the box is the filter's message that
    // nothing was found.
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{kNoItemsFound});
    EXPECT_EQ(doc.GetShownCount(), 0);
    for (unsigned id : {ID_EDIT_DELETE_ITEM, ID_EDIT_NEXT_ITEM, ID_EDIT_PREVIOUS_ITEM, ID_EDIT_ITEM_COMPLETED})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_EDIT_ADD_ITEM));
    // Adding must cope with a shown list that has no current item to start from.
    doc.OnAddItem();
    EXPECT_EQ(doc.GetShownCount(), 1);
}

TEST_F(DocTest, FailedOpensReportAndLeaveTheMostRecentListAlone) {
    // A known entry is put in first, so a failed open that recorded its path would show up at the
    // end.
    SetMostRecentList("/before.tvk");
    struct Case { const char* file; std::vector<unsigned> messages; };
    // The old schema raises two boxes in this order: first the reason, then the general format
    // message.
    const Case cases[] = {
        {"schema_1.tvk", {kOldVersion, kBadFormat}},
        {"empty_file.tvk", {kBadFormat}},
        {"wrong_class_name.tvk", {kBadFormat}},
        {"no_such_file.tvk", {kNotFound}},
    };
    for (const auto& c : cases) {
        // A new document for each file, so that a count of 0 speaks for this open alone.
        CTarvikDoc fresh;
        boxes.Clear();
        EXPECT_FALSE(fresh.OnOpenDocument(Fixture(c.file))) << c.file;
        EXPECT_EQ(boxes.Ids(), c.messages) << c.file;
        EXPECT_EQ(fresh.GetItemCount(), 0) << c.file;
    }
    EXPECT_EQ(GetMostRecentList(), "/before.tvk");
}

TEST_F(DocTest, LowResourcesStopNewAndOpenBeforeAnythingIsRead) {
    LowResources();
    EXPECT_FALSE(doc.OnNewDocument());
    EXPECT_FALSE(doc.OnOpenDocument(Fixture("two_items.tvk")));
    // Each refused call gives one warning of its own. The empty most recent list shows that the
    // path was not recorded either.
    EXPECT_EQ(boxes.Ids(), (std::vector<unsigned>{kLow, kLow}));
    EXPECT_EQ(doc.GetItemCount(), 0);
    EXPECT_EQ(GetMostRecentList(), "");
}

TEST_F(DocTest, SaveWritesTheListAndRecordsIt) {
    ASSERT_TRUE(doc.OnNewDocument());
    const std::string path = profile.Dir().File("new.tvk");
    // A new document starts unmodified, so the flag is set here to make its clearing by the save
    // visible.
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(ReadBytes(path).size(), 29u) << "count, class description and one empty item";
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(GetMostRecentList(), path);

    // Reading with another document proves that the date came back from the file and not from
    // memory.
    CTarvikDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.GetItemCount(), 1);
    EXPECT_EQ(reopened.GetShownItem(0)->m_date, MakeDate(5, 10, 1994));
}

TEST_F(DocTest, AFailedSaveKeepsModifiedTheOldFileAndTheMostRecentList) {
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("two_items.tvk")));
    doc.OnAddItem();
    // A folder stands where the file should go, so the write has to fail.
    const std::string folder = profile.Dir().File("a folder.tvk");
    std::filesystem::create_directory(folder);
    boxes.Clear();
    EXPECT_FALSE(doc.OnSaveDocument(folder));
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{kNoWrite});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(GetMostRecentList(), Fixture("two_items.tvk"));
}

// Out of memory at any point of a save lets no exception out: either the list is saved (and
// recorded when there was memory for that) or the old file stays and the list stays modified.
TEST_F(DocTest, SaveLetsNoFailedAllocationOut) {
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("two_items.tvk")));
    const std::string path = profile.Dir().File("list.tvk");
    WriteBytes(path, "old");
    doc.OnAddItem();
    // Round n makes the n-th allocation of the save fail: first the earliest one, then the next,
    // until a save gets through without reaching the failing one. That last round ends the loop.
    for (long failing = 1;; ++failing) {
        doc.SetModifiedFlag();
        WriteBytes(path, "old");
        platform::FileRecord now;  // the old bytes are ours to replace, as if the user said so
        // The test has just rewritten the file, so the document's record of it is out of date.
        // Accepting the new record keeps the save from taking the bytes for another program's
        // change.
        doc.CompareFileWithDisk(&now);
        doc.AcceptFileOnDisk(now);
        bool saved = false;
        test_support::FailAllocation(failing);
        EXPECT_NO_THROW(saved = doc.OnSaveDocument(path)) << failing;
        // Failing has to stop before the checks, since reading the file back allocates memory too.
        // The result is true when the planned failure was not reached.
        const bool failureUnused = test_support::StopFailingAllocations();
        // This and the next check allow only two outcomes: saved, unmodified and new bytes, or not
        // saved, modified and the old bytes.
        EXPECT_EQ(doc.IsModified(), !saved) << failing;
        EXPECT_EQ(ReadBytes(path) == "old", !saved) << failing;
        if (failureUnused) break;
    }
    // The last round had all the memory it asked for, so here the path must have been recorded.
    EXPECT_EQ(GetMostRecentList(), path);
}

// A list that another program replaced is read again where it stands: the search and sort stay,
// the current item keeps its place as far as the new list reaches; a damaged file changes nothing.
TEST_F(DocTest, ReloadReadsTheNewFileInPlaceAndKeepsTheListWhenItIsDamaged) {
    const std::string path = profile.Dir().File("list.tvk");
    std::filesystem::copy_file(Fixture("sample.tvk"), path);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.m_nSortKey = SORT_BY_TASK;
    // The sample has more than two items, so its last index is beyond the end of the two-item list
    // that replaces it. The reload has to pull the index back to 1.
    doc.SetCurrentIndex(doc.GetShownCount() - 1);
    TakeNotices();
    std::filesystem::copy_file(Fixture("two_items.tvk"), path, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(doc.OnReloadDocument());
    EXPECT_EQ(doc.GetItemCount(), 2);
    EXPECT_EQ(doc.GetCurrentIndex(), 1);
    EXPECT_EQ(doc.GetSortKey(), SORT_BY_TASK);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(TakeNotices(), (Notices{"item 1", "refresh"}));

    std::filesystem::copy_file(Fixture("cut_in_text.tvk"), path, std::filesystem::copy_options::overwrite_existing);
    // Set so that a failed reload which cleared the flag would be noticed.
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnReloadDocument());
    // The only box recorded in the whole test, so the successful reload before it raised none.
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{61747});
    EXPECT_EQ(doc.GetItemCount(), 2);
    EXPECT_EQ(doc.GetShownCount(), 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(TakeNotices().empty());
}
