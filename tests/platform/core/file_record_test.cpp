// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/file_record.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/core/content_hash.h"
#include "platform/core/document_io.h"
#include "platform/core/file_io.h"
#include "platform/core/message_box.h"
#include "tests/platform/core/test_document.h"
#include "tests/support/temp_folder.h"

using platform::FileChange;

namespace {

// Writes bytes in place (same inode) and puts the old modification time back.
void EditInPlaceKeepingTime(const std::string& path, const std::string& bytes) {
    // The old times have to be taken before the write, because writing moves the modification time
    // to now.
    struct stat before {};
    stat(path.c_str(), &before);
    // Opening with in and out but without trunc overwrites from the start and keeps the inode.
    // "new bytes" and "old bytes" are both 9 long, so the size stays the same too. The unnamed
    // stream closes at the end of this statement; if it were flushed after utimensat, the
    // modification time would move again.
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << bytes;
    const timespec times[2] = {before.st_atim, before.st_mtim};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace

// Each case reads a fresh file into a record, changes the path and compares the record with the
// disk. Content alone does not decide: the same bytes written in place count as no change, while
// the same bytes in another file renamed over the path count as Changed.
TEST(FileRecord, TellsChangesFromTouches) {
    TempFolder dir;
    const std::string path = dir.File("list.tvk");
    struct Case {
        const char* what;
        // Runs only after the record is taken. The lambdas hold path and dir by reference, so both
        // must outlive the table.
        std::function<void()> change;
        FileChange want;
    };
    const Case cases[] = {
        {"nothing", [] {}, FileChange::None},
        {"a touch", [&] { utimensat(AT_FDCWD, path.c_str(), nullptr, 0); }, FileChange::None},
        {"the same bytes written again in place", [&] { WriteBytes(path, "old bytes"); }, FileChange::None},
        {"an edit in place of the same size and time", [&] { EditInPlaceKeepingTime(path, "new bytes"); },
         FileChange::Changed},
        {"a longer file", [&] { WriteBytes(path, "old bytes and more"); }, FileChange::Changed},
        {"the same bytes renamed over it",
         [&] {
             // The second file exists while the first still does, so the rename brings a different
             // inode to the path. Its bytes and size match the record, so neither of them can give
             // the expected Changed.
             WriteBytes(dir.File("other"), "old bytes");
             std::rename(dir.File("other").c_str(), path.c_str());
         },
         FileChange::Changed},
        {"removed", [&] { unlink(path.c_str()); }, FileChange::Gone},
        {"a folder in its place",
         [&] {
             // mkdir fails on a name that exists, so the file goes first. The result is Changed
             // and not Gone because something still stands at the path.
             unlink(path.c_str());
             mkdir(path.c_str(), 0700);
         },
         FileChange::Changed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all takes a file, a folder or a missing path alike, so a case may leave any of
        // these behind and the cases may stand in any order.
        std::filesystem::remove_all(path);
        WriteBytes(path, "old bytes");
        platform::FileRecord record;
        // The record is filled by the same read that returns the bytes, so it describes exactly
        // what was read.
        ASSERT_EQ(platform::ReadWholeFile(path, &record), "old bytes");
        c.change();
        platform::FileRecord now;
        EXPECT_EQ(platform::CompareWithDisk(record, path, &now), c.want);
        if (c.want == FileChange::None) {
            // For an unchanged file the second record must be filled in as well, even after a
            // touch, with a hash equal to the first.
            EXPECT_EQ(now.hash, record.hash);
        }
    }
}

TEST(FileRecord, HashDependsOnBytesNotOnPieces) {
    const std::string bytes = "a list file of some forty bytes, give or take";
    // The bound is inclusive, so the first round adds an empty piece before the text and the last
    // round an empty piece after it.
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        platform::ContentHash pieces;
        pieces.Add(std::string_view(bytes).substr(0, cut));
        pieces.Add(std::string_view(bytes).substr(cut));
        EXPECT_EQ(pieces.Value(), platform::HashOf(bytes)) << cut;
    }
    // The explicit lengths are needed because a plain literal would end at its first zero byte.
    // One zero byte and two must differ, so the number of bytes counts even when they are all
    // zero.
    EXPECT_NE(platform::HashOf(std::string("\0", 1)), platform::HashOf(std::string("\0\0", 2)));
    EXPECT_NE(platform::HashOf("new bytes"), platform::HashOf("old bytes"));
}

// A save over a file that another program changed since it was read leaves that program's file
// as it is, until the document takes the file on disk for the one it replaces.
TEST(FileRecord, ASaveDoesNotReplaceAnOutsideChangeUnseen) {
    TempFolder dir;
    const std::string path = dir.File("list.tvk");
    // The length is given because of the zero byte inside: 3 bytes in front and 6 of text make 9.
    // The third byte matches the length of the text, as it does in "mine" with 4.
    const std::string theirs("\x01\x00\x06theirs", 9);
    TestDocument doc;
    doc.contents = "mine";
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(doc.CompareFileWithDisk(), FileChange::None) << "a save records what it wrote";

    WriteBytes(dir.File("theirs"), theirs);
    // The rename puts a new file at the path in one step, so the document's record now describes a
    // file that is no longer there.
    std::rename(dir.File("theirs").c_str(), path.c_str());
    platform::FileRecord now;
    // The record filled here is the one handed to AcceptFileOnDisk below, so the document accepts
    // exactly the file that was compared.
    EXPECT_EQ(doc.CompareFileWithDisk(&now), FileChange::Changed);
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{platform::file_message::ChangedWhileSaving});
    EXPECT_EQ(ReadBytes(path), theirs);
    // The refused save must not leave a temporary file beside the list.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"list.tvk"});
    // The flag has to survive the refusal, since "mine" has not reached the disk.
    EXPECT_TRUE(doc.IsModified());

    // From here the document's record matches the other program's file, so the next save finds
    // nothing unseen and may replace it.
    doc.AcceptFileOnDisk(now);
    EXPECT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(ReadBytes(path), std::string("\x01\x00\x04mine", 7));

    // A file deleted meanwhile has nothing to lose: the save writes it back.
    unlink(path.c_str());
    EXPECT_EQ(doc.CompareFileWithDisk(), FileChange::Gone);
    EXPECT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(ReadBytes(path), std::string("\x01\x00\x04mine", 7));
    // The count is still the one from the refused save: neither the accepted save nor the one that
    // wrote the deleted file back showed a box.
    EXPECT_EQ(boxes.Ids().size(), 1u);
}

// Reading again takes the other program's bytes; a damaged file is told and read over nothing.
TEST(FileRecord, ReloadReadsTheNewFileAndKeepsContentsWhenItCannot) {
    TempFolder dir;
    const std::string path = dir.File("list.tvk");
    WriteBytes(path, std::string("\x01\x00\x03old", 6));
    TestDocument doc;
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    WriteBytes(path, std::string("\x01\x00\x03new", 6));
    // Set so that the check after the reload proves that reading again clears the flag.
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnReloadDocument());
    EXPECT_EQ(doc.contents, "new");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.CompareFileWithDisk(), FileChange::None);

    unlink(path.c_str());
    mkdir(path.c_str(), 0700);  // unreadable as a list, whoever we are
    EXPECT_FALSE(doc.OnReloadDocument());
    // The failed reload must leave the earlier contents whole, neither emptied nor half replaced.
    EXPECT_EQ(doc.contents, "new");
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{platform::file_message::ReloadFailed});
}
