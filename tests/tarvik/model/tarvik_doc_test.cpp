// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/tarvik_doc.h"

#include "fixture_file.h"
#include "tarvik/model/app_settings.h"

#include "platform/core/clock.h"
#include "platform/core/exceptions.h"
#include "platform/core/message_box.h"

#include <gtest/gtest.h>

using platform::ArchiveException;
using Bytes = std::vector<uint8_t>;

namespace {
// The archive cause that reading the bytes fails with, or -1 when they read.
int LoadCause(CTarvikDoc& doc, const Bytes& bytes) {
    // An archive built from bytes reads and one built without them writes, as in Store; Serialize
    // serves both directions.
    platform::Archive in(bytes);
    try {
        doc.Serialize(in);
    } catch (const ArchiveException& e) {
        // Only archive failures become a number. Another kind of exception passes through and
        // fails the test.
        return e.m_cause;
    }
    return -1;
}

Bytes Store(CTarvikDoc& doc) {
    platform::Archive out;
    doc.Serialize(out);
    return out.Bytes();
}

// Adds the item at the end of both lists without sorting or filtering. The document owns it, so
// the returned pointer is good only while the document keeps the item.
CTarvikItem* AddItem(CTarvikDoc& doc, const std::string& task) {
    auto item = std::make_unique<CTarvikItem>();
    item->m_strTask = task;
    doc.m_shownItems.push_back(item.get());
    doc.m_allItems.push_back(std::move(item));
    return doc.m_allItems.back().get();
}
}  // namespace

TEST(TarvikDoc, ResetSetsCriteriaAndTakesSortStateFromSettings) {
    // The settings are shared by the whole test program, so they are changed only for this test
    // and set back to defaults right after the reset has read them.
    AppSettings().m_bAutoSort = 1;
    AppSettings().m_nDefSortKey = 5;
    CTarvikDoc doc;
    AddItem(doc, "a");
    AddItem(doc, "b");
    // The fields are moved away from the values expected below, so the checks cannot pass unless
    // the reset really writes them.
    doc.m_bShowAll = 0;
    doc.m_bCaseSensitive = doc.m_bWholeWord = 1;
    doc.m_nPriorityMask = 2;
    doc.m_nDateMode = DATE_TODAY;
    doc.m_strFindTask = doc.m_strFindNote = "x";
    doc.m_dateFrom = doc.m_dateTo = MakeDate(1, 1, 1994);
    doc.m_nCurrent = 1;
    doc.ResetDocumentState();
    AppSettings() = TarvikAppSettings();

    EXPECT_EQ(doc.m_bShowAll, 1);
    EXPECT_EQ(doc.m_bCaseSensitive, 0);
    EXPECT_EQ(doc.m_bWholeWord, 0);
    EXPECT_EQ(doc.m_nPriorityMask, 7);
    EXPECT_EQ(doc.m_nDateMode, DATE_RANGE);
    EXPECT_TRUE(doc.IsAutoSort());
    EXPECT_EQ(doc.GetSortKey(), 5);
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(doc.m_strFindTask, "");
    EXPECT_EQ(doc.m_strFindNote, "");
    EXPECT_EQ(doc.m_dateFrom, DATE_UNSET);
    EXPECT_EQ(doc.m_dateTo, DATE_UNSET);
    // The reset clears criteria and position but leaves the items in both lists.
    EXPECT_EQ(doc.GetItemCount(), 2);
    EXPECT_EQ(doc.GetShownCount(), 2);
}

TEST(TarvikDoc, CurrentIndexMovesOnlyWithinTheShownList) {
    CTarvikDoc doc;
    EXPECT_EQ(doc.GetCurrentItem(), nullptr);
    doc.SetCurrentIndex(0);
    // On an empty list the index reads 0 although there is no item, so callers have to test
    // GetCurrentItem for null and cannot rely on the index.
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    AddItem(doc, "a");
    CTarvikItem* b = AddItem(doc, "b");
    // With two items only 0 and 1 are accepted. A refused index is not clamped: 100 leaves the
    // current index at 0 and does not move it to 1.
    for (int refused : {-1, 2, 100}) {
        doc.SetCurrentIndex(refused);
        EXPECT_EQ(doc.GetCurrentIndex(), 0) << refused;
    }
    doc.SetCurrentIndex(1);
    EXPECT_EQ(doc.GetCurrentItem(), b);
    EXPECT_EQ(doc.GetShownItem(1), b);
}

TEST(TarvikDoc, FindItemSearchesByPointer) {
    CTarvikDoc doc;
    AddItem(doc, "same");
    CTarvikItem* second = AddItem(doc, "same");
    CTarvikItem stranger;
    stranger.m_strTask = "same";
    // 99 is neither a possible position nor the -1 of a failed search, so the checks show that
    // FindItem sets the index itself.
    int index = 99;
    EXPECT_TRUE(CTarvikDoc::FindItem(doc.m_allItems, second, index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(CTarvikDoc::FindItem(doc.m_shownItems, second, index));
    EXPECT_EQ(index, 1);
    // The stranger has the same text but another address, so it is not found, and the index goes
    // to -1 instead of keeping the earlier 1.
    EXPECT_FALSE(CTarvikDoc::FindItem(doc.m_allItems, &stranger, index));
    EXPECT_EQ(index, -1);
}

TEST(TarvikDoc, GoodFilesReadAndWriteBackByteForByte) {
    struct Case { const char* file; int items; };
    const Case cases[] = {{"one_item.tvk", 1}, {"empty_list.tvk", 0}, {"two_items.tvk", 2},
                          {"task_254.tvk", 1}, {"task_255.tvk", 1},   {"note_300.tvk", 1},
                          {"sample.tvk", 8}};
    for (const auto& c : cases) {
        const Bytes file = ReadFixture(c.file);
        CTarvikDoc doc;
        // Stops here on failure, since the count and the stored bytes mean nothing for a list that
        // was not read.
        ASSERT_EQ(LoadCause(doc, file), -1) << c.file;
        EXPECT_EQ(doc.GetItemCount(), c.items) << c.file;
        EXPECT_EQ(Store(doc), file) << c.file;
    }
}

TEST(TarvikDoc, ReadsTheFieldsOfTheExampleItems) {
    CTarvikDoc doc;
    ASSERT_EQ(LoadCause(doc, ReadFixture("two_items.tvk")), -1);
    const CTarvikItem& call = *doc.m_allItems[0];
    EXPECT_EQ(call.m_strTask, "Call");
    EXPECT_EQ(call.m_strNote, "");
    EXPECT_EQ(call.m_date, MakeDate(5, 7, 1994));
    EXPECT_EQ(call.m_bCompleted, 0);
    EXPECT_EQ(call.m_nPriority, PRIORITY_URGENT);
    EXPECT_EQ(doc.m_allItems[1]->m_strTask, "Write report");
    EXPECT_EQ(doc.m_allItems[1]->m_bCompleted, 1);

    // Loading into the same document replaces its items, so index 0 is now the item from the new
    // file, and the reference call must not be used from here on.
    ASSERT_EQ(LoadCause(doc, ReadFixture("task_255.tvk")), -1);
    // The last of the 255 characters differs from the others, so a text cut short or shifted by
    // one shows up.
    EXPECT_EQ(std::string_view(doc.m_allItems[0]->m_strTask), std::string(254, 't') + "T");
    ASSERT_EQ(LoadCause(doc, ReadFixture("note_300.tvk")), -1);
    EXPECT_EQ(doc.m_allItems[0]->m_strNote.size(), 300u);
}

TEST(TarvikDoc, BytesAfterTheLastRecordAreIgnored) {
    CTarvikDoc doc;
    ASSERT_EQ(LoadCause(doc, ReadFixture("trailing_bytes.tvk")), -1);
    // The extra bytes are not kept either: storing the list again gives just the file with one
    // item.
    EXPECT_EQ(Store(doc), ReadFixture("one_item.tvk"));
}

TEST(TarvikDoc, DamagedFilesFailAndLeaveTheDocumentAsItWas) {
    struct Case { const char* file; int cause; };
    const Case cases[] = {
        {"empty_file.tvk", ArchiveException::endOfFile},
        {"cut_in_text.tvk", ArchiveException::endOfFile},
        {"wrong_class_name.tvk", ArchiveException::badClass},
        {"name_length_64.tvk", ArchiveException::badClass},
        {"tag_0000.tvk", ArchiveException::badIndex},
        {"back_reference.tvk", ArchiveException::badIndex},
        {"class_ref_8002.tvk", ArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        platform::ScriptedMessageBoxes boxes;
        CTarvikDoc doc;
        // This item is there before the load. The checks compare its address, so the failed load
        // must leave the very same object in both lists and not an equal copy.
        CTarvikItem* kept = AddItem(doc, "kept");
        EXPECT_EQ(LoadCause(doc, ReadFixture(c.file)), c.cause) << c.file;
        ASSERT_EQ(doc.GetItemCount(), 1) << c.file;
        EXPECT_EQ(doc.m_allItems[0].get(), kept);
        EXPECT_EQ(doc.GetShownItem(0), kept);
        // These failures reach the caller through the exception alone, with no message box.
        EXPECT_TRUE(boxes.Ids().empty()) << c.file;
    }
}

TEST(TarvikDoc, FirstVersionFileShowsItsMessageBeforeFailing) {
    platform::ScriptedMessageBoxes boxes;
    CTarvikDoc doc;
    // Unlike a damaged file, this one gives both a message box during the load and an exception
    // for the caller.
    EXPECT_EQ(LoadCause(doc, ReadFixture("schema_1.tvk")), ArchiveException::badSchema);
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{25});
    EXPECT_EQ(boxes.Requests()[0].text, "Tarvik 2.00 cannot read files created using Tarvik 1.00.");
    EXPECT_EQ(doc.GetItemCount(), 0);
}

TEST(TarvikDoc, CountBeyondTheFileIsEndOfFileWithoutReservingForIt) {
    Bytes file = ReadFixture("one_item.tvk");
    // The first two bytes hold the item count. The load reads the one record there is and then
    // runs out of bytes, so the announced count must not be trusted for allocating memory.
    file[0] = 0xFF;
    file[1] = 0xFF;  // 65535 items announced, one present
    CTarvikDoc doc;
    EXPECT_EQ(LoadCause(doc, file), ArchiveException::endOfFile);
}

TEST(TarvikDoc, NewUntouchedListIs29Bytes) {
    // A new item takes today's date, so the clock has to be fixed before the item is made. The
    // date appears in the last ten bytes as 07, 05 and CA 07: day, month, and the year low byte
    // first, 0x07CA = 1994.
    platform::FixedClock clock(platform::FixedClock::LocalNoon(1994, 5, 7));
    CTarvikDoc doc;
    AddItem(doc, "");
    const Bytes bytes = Store(doc);
    ASSERT_EQ(bytes.size(), 29u);
    EXPECT_EQ(Bytes(bytes.end() - 10, bytes.end()), (Bytes{0, 0, 0x07, 0x05, 0xCA, 0x07, 0, 0, 1, 0}));
}

TEST(TarvikDoc, WritingMoreItemsThanTheFormatNumbersFails) {
    CTarvikDoc doc;
    // 32764 items is the largest list that can be written; the next item makes the store fail with
    // badIndex.
    for (int i = 0; i < 32764; ++i) AddItem(doc, "");
    EXPECT_NO_THROW(Store(doc));
    AddItem(doc, "");
    platform::Archive out;
    // FAIL is reached only if Serialize returns normally, so a store that throws nothing cannot
    // pass unnoticed.
    try {
        doc.Serialize(out);
        FAIL() << "32765 items were written";
    } catch (const ArchiveException& e) {
        EXPECT_EQ(e.m_cause, ArchiveException::badIndex);
    }
}

// Reading a large list must not ask the time zone for today's date once per item.
TEST(TarvikDoc, ReadingAListReadsTheClockOnce) {
    class CountingClock : public platform::Clock {
    public:
        std::time_t Now() const override {
            ++calls;
            return platform::FixedClock::LocalNoon(1994, 5, 7);
        }
        // Mutable because Now is const and still has to count its calls.
        mutable int calls = 0;
    } clock;
    platform::SetClock(&clock);
    CTarvikDoc doc;
    // Counted from here, so clock reads made while the document is constructed do not matter.
    const int callsBefore = clock.calls;
    const int cause = LoadCause(doc, ReadFixture("sample.tvk"));
    // The clock is a local object, so it must be unhooked before the test can return. That is why
    // the cause is kept in a variable and asserted only after this line.
    platform::SetClock(nullptr);
    ASSERT_EQ(cause, -1);
    EXPECT_EQ(doc.GetItemCount(), 8);
    // One read per item would give 8 for this file.
    EXPECT_LE(clock.calls - callsBefore, 1);
}
