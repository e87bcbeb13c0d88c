// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The earlier versions that saves and reloads keep, as the user's state folder holds them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tarvik/model/list_versions.h"
#include "tarvik/model/version_store.h"
#include "tests/tarvik/model/doc_fixture.h"

namespace {

// Tests that saving or reloading a list keeps the bytes it replaces as a version in the state
// folder. Each test gets a document, a profile folder and a state folder of its own; the fixture
// starts the keeping and collects the failures it reports. A test usually copies a fixture file
// into its folder, opens it, saves or reloads it, then reads the versions back from the store,
// newest first. The rest covers permissions, links, failing folders, thinning, and keeping that
// was never started.
std::string Fixture(const std::string& name) { return std::string(TEST_FIXTURES_DIR) + "/" + name; }

class VersionsTest : public DocTest {
protected:
    // The base class and the member initializers run before this body, so the profile folder and
    // the state path are ready here. XDG_STATE_HOME is set before keeping starts, so versions go
    // to the test's folder.
    VersionsTest() {
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        StartKeepingVersions("Tarvik", [this](const std::string& path, const std::string& reason) {
            told.push_back(path + ": " + reason);
        });
    }
    // The callback holds this and writes to told, so keeping has to stop before the members are
    // destroyed.
    ~VersionsTest() override { StopKeepingVersions(); }

    // A list of its own in the test's folder, opened.
    std::string OpenCopyOf(const std::string& fixture, const std::string& name = "list.tvk") {
        const std::string path = profile.Dir().File(name);
        // The name may carry a folder, as in "lists/list.tvk", which must exist before the copy.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(Fixture(fixture), path, std::filesystem::copy_options::overwrite_existing);
        EXPECT_TRUE(doc.OnOpenDocument(path));
        return path;
    }
    std::vector<ListVersion> Versions(const std::string& path) const { return VersionStore().Versions(path); }

    std::string state = profile.Dir().File("state");
    std::vector<std::string> told;
};

TEST_F(VersionsTest, EachSaveKeepsTheReplacedFileOnceByteForByte) {
    const std::string path = OpenCopyOf("sample.tvk");
    const std::string original = ReadBytes(path);
    doc.OnAddItem();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const std::string afterAdd = ReadBytes(path);
    ASSERT_TRUE(doc.OnSaveDocument(path));  // nothing changed: the same bytes are not kept twice
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Three saves leave two versions: the first save replaced the original, the second the file
    // with the added item, and the third found those same bytes already kept.
    auto versions = Versions(path);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(VersionStore::Read(versions[0]), afterAdd);
    EXPECT_EQ(VersionStore::Read(versions[1]), original);
    EXPECT_EQ(versions[0].by, "Tarvik");
    // The original was read before OnAddItem, so it holds one item fewer than the document has
    // now.
    EXPECT_EQ(versions[1].itemCount, doc.GetItemCount() - 1);
    EXPECT_EQ(versions[0].itemCount, doc.GetItemCount());
    EXPECT_EQ(versions[0].time, platform::CurrentTime());
    EXPECT_TRUE(told.empty());
}

TEST_F(VersionsTest, TheStoreIsPrivateAndNothingAppearsBesideTheList) {
    const std::string path = OpenCopyOf("sample.tvk", "lists/list.tvk");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const auto versions = Versions(path);
    ASSERT_EQ(versions.size(), 1u);
    struct stat st {};
    ASSERT_EQ(::stat(versions[0].file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Climbs from the version's folder up to the state folder, which is not checked itself, so
    // each folder in between must be closed to other users.
    for (auto folder = std::filesystem::path(versions[0].file).parent_path(); folder != state;
         folder = folder.parent_path()) {
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_TRUE(std::filesystem::exists(state + "/tarvik/versions"));
    EXPECT_EQ(NamesIn(profile.Dir().Path() / "lists"), std::vector<std::string>{"list.tvk"});
}

TEST_F(VersionsTest, SaveAsOverAnotherListKeepsThatList) {
    OpenCopyOf("sample.tvk");
    const std::string other = profile.Dir().File("other.tvk");
    std::filesystem::copy_file(Fixture("two_items.tvk"), other);
    // What is kept belongs to the file being replaced, so the version is filed under the target
    // and holds its two items, not those of the open document.
    ASSERT_TRUE(doc.OnSaveDocument(other));
    const auto versions = Versions(other);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(VersionStore::Read(versions[0]), ReadBytes(Fixture("two_items.tvk")));
    EXPECT_EQ(versions[0].itemCount, 2);
    EXPECT_TRUE(Versions(profile.Dir().File("list.tvk")).empty()) << "the list read was not replaced";
}

TEST_F(VersionsTest, AReloadKeepsWhatTheWindowHeld) {
    const std::string path = OpenCopyOf("sample.tvk");
    const std::string read = ReadBytes(path);
    // Replaces the file behind the document's back. The reload then drops what was read at
    // opening, and those older bytes are what must be kept, not the ones now on disk.
    std::filesystem::copy_file(Fixture("two_items.tvk"), path, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(doc.OnReloadDocument());
    const auto versions = Versions(path);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(VersionStore::Read(versions[0]), read);
    EXPECT_EQ(versions[0].by, kAnotherProgram);
}

TEST_F(VersionsTest, ListsOfOneNameKeepTheirOwnVersionsAndLinksShareThem) {
    const std::string first = OpenCopyOf("sample.tvk", "a/list.tvk");
    ASSERT_TRUE(doc.OnSaveDocument(first));
    CTarvikDoc second;
    const std::string secondPath = profile.Dir().File("b/list.tvk");
    std::filesystem::create_directories(profile.Dir().Path() / "b");
    std::filesystem::copy_file(Fixture("two_items.tvk"), secondPath);
    const std::string link = profile.Dir().File("link.tvk");
    // Opening and saving go through the link. It must still be a link afterwards, and asking by
    // the link or by its target must find the same version.
    std::filesystem::create_symlink(secondPath, link);
    ASSERT_TRUE(second.OnOpenDocument(link));
    ASSERT_TRUE(second.OnSaveDocument(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    ASSERT_EQ(Versions(first).size(), 1u);
    ASSERT_EQ(Versions(secondPath).size(), 1u);
    EXPECT_EQ(Versions(link).size(), 1u);
    EXPECT_EQ(VersionStore::Read(Versions(first)[0]), ReadBytes(Fixture("sample.tvk")));
    EXPECT_EQ(VersionStore::Read(Versions(link)[0]), ReadBytes(Fixture("two_items.tvk")));
}

// A version is a copy of its own: a write in place through another name of the list, after the
// save, leaves it as it was.
TEST_F(VersionsTest, AWriteThroughAnotherNameOfTheListLeavesTheVersion) {
    const std::string path = OpenCopyOf("sample.tvk");
    const std::string other = profile.Dir().File("other name.tvk");
    // A hard link, so both names lead to one file until the save. A version that merely linked to
    // that file would change with the later write to the other name.
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    const std::string original = ReadBytes(path);
    doc.OnAddItem();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    WriteBytes(other, "written in place");
    ASSERT_EQ(Versions(path).size(), 1u);
    EXPECT_EQ(VersionStore::Read(Versions(path)[0]), original);
}

// A state folder that cannot take a version never stops the save; the failure is told once
// until a version is kept again.
TEST_F(VersionsTest, AnUnusableStateFolderDoesNotStopTheSave) {
    const std::string path = OpenCopyOf("sample.tvk");
    // Two ways to fail: a plain file where a folder is needed, and a place under /proc where no
    // folder can be made.
    for (const std::string& unusable : {profile.Dir().File("a file"), std::string("/proc/self/no state")}) {
        WriteBytes(profile.Dir().File("a file"), "x");
        setenv("XDG_STATE_HOME", unusable.c_str(), 1);
        told.clear();
        // An item is added before each save so that the bytes differ each time; a repeated file
        // would not be kept, and so could not fail.
        doc.OnAddItem();
        ASSERT_TRUE(doc.OnSaveDocument(path)) << unusable;
        doc.OnAddItem();
        ASSERT_TRUE(doc.OnSaveDocument(path)) << unusable;
        EXPECT_EQ(told.size(), 1u) << unusable;
        EXPECT_TRUE(boxes.Ids().empty());
        // With a working folder the next save keeps a version, which adds no message and lets a
        // new failure be told. The second round relies on this when it expects one message again.
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        doc.OnAddItem();
        ASSERT_TRUE(doc.OnSaveDocument(path));
        EXPECT_EQ(told.size(), 1u);
    }
    // Opening the file afresh shows that the saves reached the disk although no version could be
    // kept for some of them.
    CTarvikDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.GetItemCount(), doc.GetItemCount());
}

// Versions of two days ago in one day: the newest of them stays, with the list's newest.
TEST_F(VersionsTest, KeepingThinsTheOlderVersionsOnDisk) {
    const std::string path = OpenCopyOf("sample.tvk");
    const std::time_t now = platform::CurrentTime();
    const std::string bytes[] = {ReadBytes(Fixture("two_items.tvk")), ReadBytes(Fixture("one_item.tvk"))};
    const VersionStore store;
    // Four versions one minute apart, two days back. The contents alternate so that neighbours
    // differ, since the same bytes are not kept twice in a row. The fixture's clock starts at
    // noon, so all four fall within one day.
    for (int i = 0; i < 4; ++i) {
        clock.Set(now - 2 * 86400 + i * 60);
        store.KeepBytes(path, bytes[i % 2], "Tarvik");
    }
    clock.Set(now);
    KeepVersionOfBytes(path, ReadBytes(path));
    EXPECT_EQ(Versions(path).size(), 5u) << "thinned only when there is time";
    ThinKeptVersions();
    const auto versions = Versions(path);
    // Of the five, the one kept now stays, and from the old day just the last, at i = 3: 180
    // seconds after the first, with bytes[3 % 2], the one-item list.
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].time, now);
    EXPECT_EQ(versions[1].time, now - 2 * 86400 + 3 * 60);
    EXPECT_EQ(VersionStore::Read(versions[1]), bytes[1]);
}

TEST_F(VersionsTest, NothingIsKeptUntilKeepingStarts) {
    // Undoes the start made by the fixture. The save must then work without even creating the
    // state folder.
    StopKeepingVersions();
    const std::string path = OpenCopyOf("sample.tvk");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(std::filesystem::exists(state));
}

}  // namespace
