// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// A list in a vdir folder keeps each task file that a save replaces or removes, as a list file
// keeps itself.
#include "tarvik/exchange/calendar_store.h"
#include "tarvik/model/list_versions.h"
#include "tarvik/model/version_store.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// A whole task file with one task, as a vdir folder holds it.
std::string Calendar(const std::string& uid, const std::string& summary) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//Tasks//EN\r\nBEGIN:VTODO\r\nUID:" + uid +
           "\r\nDTSTAMP:20261201T090000Z\r\nSUMMARY:" + summary + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
}

// One save does both things that could lose a file's old text: it writes call.ics again and
// removes bread.ics.
TEST(CalendarVersions, ATaskFileReplacedOrRemovedIsKeptByteForByte) {
    TempFolder folder;
    const std::string vdir = folder.File("tasks");
    std::filesystem::create_directory(vdir);
    const std::string call = vdir + "/call.ics", bread = vdir + "/bread.ics";
    WriteBytes(call, Calendar("call-1", "Call the plumber"));
    WriteBytes(bread, Calendar("bread-2", "Buy bread"));
    // Taken before the save, to compare the kept versions with the exact bytes.
    const std::string callBefore = ReadBytes(call), breadBefore = ReadBytes(bread);
    // Set before versions are kept, so that they land in this test's own folder and go away with
    // it.
    setenv("XDG_STATE_HOME", folder.File("state").c_str(), 1);
    StartKeepingVersions("Tarvik", {});

    CalendarStore store;
    OwnedItemList items = store.Open(vdir);
    ASSERT_EQ(items.size(), 2u);
    std::erase_if(items, [](const auto& item) { return item->m_strTask == "Buy bread"; });
    items[0]->m_bCompleted = 1;
    // The bread is no longer in the list given to Save, so its file is removed, while the
    // completed call is written.
    ItemList list{items[0].get()};
    const auto saved = store.Save(list, 1798880400);
    StopKeepingVersions();
    EXPECT_EQ(saved.filesWritten, 1u);
    EXPECT_EQ(saved.filesRemoved, 1u);

    const VersionStore versions;
    // One version for the one time the file was replaced: the text from before the save, not the
    // new one.
    ASSERT_EQ(versions.Versions(call).size(), 1u);
    EXPECT_EQ(VersionStore::Read(versions.Versions(call)[0]), callBefore);
    // The count is of tasks in the kept file, which holds one.
    EXPECT_EQ(versions.Versions(call)[0].itemCount, 1);
    // bread.ics no longer exists, yet its version is still found under the path it had.
    ASSERT_EQ(versions.Versions(bread).size(), 1u);
    EXPECT_EQ(VersionStore::Read(versions.Versions(bread)[0]), breadBefore);
}

}  // namespace
