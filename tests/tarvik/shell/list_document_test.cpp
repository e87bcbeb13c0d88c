// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// A list that lives in a task folder or a calendar file, as the window keeps it: read in place,
// saved task by task, following another program's changes while it has changes of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

#include "platform/core/message_box.h"
#include "platform/core/resource_probe.h"
#include "platform/core/status_note.h"
#include "tarvik/model/app_settings.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/shell/list_document.h"
#include "tests/support/temp_folder.h"

namespace {

std::string Task(const std::string& uid, const std::string& summary, const std::string& extra = "") {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//someone else//EN\r\nBEGIN:VTODO\r\nUID:" + uid +
           "\r\nDTSTAMP:20260101T090000Z\r\nSUMMARY:" + summary + "\r\nDUE;VALUE=DATE:20260301\r\n" + extra +
           "STATUS:NEEDS-ACTION\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& path, const std::string& text) {
    // As sync programs do: a new file put in place, so that the change is seen at once.
    const auto temporary = path.string() + ".new";
    std::ofstream(temporary, std::ios::binary) << text;
    std::filesystem::rename(temporary, path);
}

class ListDocumentTest : public testing::Test {
protected:
    ListDocumentTest() {
        probe.Set({1u << 30, 100, 100, 100});
        AppSettings() = {};
        platform::SetStatusNoteReceiver([this](const std::string& text) { notes.push_back(text); });
        std::filesystem::create_directory(vdir());
        Write(vdir() / "a.ics", Task("a", "Water the plants", "LOCATION:Greenhouse\r\n"));
        Write(vdir() / "b.ics", Task("b", "Pay the rent"));
        std::ofstream(vdir() / "displayname") << "Home\n";
    }
    ~ListDocumentTest() override {
        platform::SetStatusNoteReceiver({});
        AppSettings() = {};
    }
    std::filesystem::path vdir() const { return folder.Path() / "tasks"; }
    CTarvikItem& ItemNamed(std::string_view task) {
        for (auto& item : doc.m_allItems)
            if (item->m_strTask == task) return *item;
        throw std::runtime_error("no item " + std::string(task));
    }
    // Each file of the folder by the inode it has now: a save replaces a file with a new one.
    std::map<std::string, ino_t> Files() const {
        std::map<std::string, ino_t> files;
        struct stat st;
        for (const auto& entry : std::filesystem::directory_iterator(vdir()))
            if (::stat(entry.path().c_str(), &st) == 0) files[entry.path().filename().string()] = st.st_ino;
        return files;
    }
    // The files written since the snapshot, by name.
    std::vector<std::string> WrittenSince(const std::map<std::string, ino_t>& before) const {
        std::vector<std::string> names;
        for (const auto& [name, inode] : Files())
            if (!before.count(name) || before.at(name) != inode) names.push_back(name);
        return names;
    }
    void Open() {
        ASSERT_TRUE(doc.OnOpenDocument(vdir().string()));
        doc.SetPathName(vdir().string());
    }

    TempFolder folder;
    platform::ScriptedResourceProbe probe;
    platform::ScriptedMessageBoxes boxes;
    std::vector<std::string> notes;
    CListDocument doc;
};

}  // namespace

// A save writes the one task that changed, in place: what the list cannot show stays.
TEST_F(ListDocumentTest, AFolderOpensUnderItsNameAndASaveWritesOnlyTheChangedTask) {
    Open();
    EXPECT_EQ(doc.GetTitle(), "Home");
    ASSERT_EQ(doc.GetItemCount(), 2);
    const auto mark = Files();
    ItemNamed("Water the plants").m_strTask = "Water the plants twice";
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(vdir().string()));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(WrittenSince(mark), std::vector<std::string>{"a.ics"});
    const std::string written = Read(vdir() / "a.ics");
    EXPECT_NE(written.find("SUMMARY:Water the plants twice"), std::string::npos);
    EXPECT_NE(written.find("LOCATION:Greenhouse"), std::string::npos);
    EXPECT_NE(written.find("UID:a\r\n"), std::string::npos);
    EXPECT_EQ(notes.back(), "Home: 1 task written");
}

// Another program's change to a task comes in at once, beside the user's own unsaved change to
// another; Undo takes it back, and the user's change is still saved alone.
TEST_F(ListDocumentTest, AnotherProgramsChangeComesInBesideUnsavedChanges) {
    Open();
    ItemNamed("Pay the rent").m_strNote = "by Friday";
    doc.SetModifiedFlag();
    Write(vdir() / "a.ics", Task("a", "Water the orchids", "LOCATION:Greenhouse\r\n"));
    Write(vdir() / "c.ics", Task("c", "Call the vet"));
    ASSERT_TRUE(doc.TakeOutsideChanges());
    EXPECT_TRUE(boxes.Ids().empty());
    EXPECT_NO_THROW(ItemNamed("Water the orchids"));
    EXPECT_NO_THROW(ItemNamed("Call the vet"));
    EXPECT_EQ(ItemNamed("Pay the rent").m_strNote, "by Friday");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(notes.back(), "Home: 1 task changed, 1 task added by another program");

    doc.OnUndo();  // the arrival of "Call the vet"
    EXPECT_EQ(doc.GetItemCount(), 2);
    const auto mark = Files();
    ASSERT_TRUE(doc.OnSaveDocument(vdir().string()));
    EXPECT_EQ(WrittenSince(mark), std::vector<std::string>{"b.ics"});
}

// Only a task that both changed is asked about, by its name; keeping the user's version writes
// it over the other program's, which keeps what that program changed and the list does not show.
TEST_F(ListDocumentTest, ATaskChangedOnBothSidesIsAskedAboutAndKeptOverTheirs) {
    Open();
    ItemNamed("Water the plants").m_strTask = "Water the cactus";
    doc.SetModifiedFlag();
    Write(vdir() / "a.ics", Task("a", "Water the orchids", "LOCATION:Porch\r\n"));
    boxes.Answer(platform::IDYES);
    ASSERT_TRUE(doc.OnSaveDocument(vdir().string()));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_NE(boxes.Requests()[0].text.find("\"Water the cactus\""), std::string::npos);
    EXPECT_EQ(boxes.Requests()[0].defaultAnswer, platform::IDYES);
    const std::string written = Read(vdir() / "a.ics");
    EXPECT_NE(written.find("SUMMARY:Water the cactus"), std::string::npos);
    EXPECT_NE(written.find("LOCATION:Porch"), std::string::npos);
    EXPECT_FALSE(doc.IsModified());
}

// A list file saved as a calendar lives there from then on: the next save changes it in place.
TEST_F(ListDocumentTest, AListSavedAsACalendarIsSavedThereInPlaceAfterwards) {
    ASSERT_TRUE(doc.OnNewDocument());
    doc.GetCurrentItem()->m_strTask = "First";
    const std::string ics = folder.File("list.ics");
    ASSERT_TRUE(doc.OnSaveDocument(ics));
    doc.SetPathName(ics);
    const std::string first = Read(ics);
    ASSERT_NE(first.find("SUMMARY:First"), std::string::npos);
    doc.GetCurrentItem()->m_bCompleted = 1;
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(ics));
    const std::string second = Read(ics);
    EXPECT_NE(second.find("STATUS:COMPLETED"), std::string::npos);
    EXPECT_EQ(second.substr(second.find("UID:"), 40), first.substr(first.find("UID:"), 40));
}

// Completing a repeating task keeps the occurrence done and puts the series' next one in the list
// at once, as a step of its own that Undo takes back before the completion.
TEST_F(ListDocumentTest, ARepeatingTaskCompletedGoesOnAtItsNextDate) {
    Write(vdir() / "w.ics", Task("w", "Take out the bins", "RRULE:FREQ=WEEKLY\r\n"));
    Open();
    int index = -1;
    CTarvikDoc::FindItem(doc.m_shownItems, &ItemNamed("Take out the bins"), index);
    doc.SetCurrentIndex(index);
    ASSERT_TRUE(platform::CommandRoute{&doc}.Execute(ID_EDIT_ITEM_COMPLETED));
    ASSERT_EQ(doc.GetItemCount(), 4);
    std::vector<PackedDate> open;
    for (const auto& item : doc.m_allItems)
        if (item->m_strTask == "Take out the bins" && !item->m_bCompleted) open.push_back(item->m_date);
    EXPECT_EQ(open, std::vector<PackedDate>{MakeDate(3, 8, 2026)});
    doc.OnUndo();
    EXPECT_EQ(doc.GetItemCount(), 3);
    EXPECT_NE(ItemNamed("Take out the bins").m_bCompleted, 0);
}

// A folder that goes away is no list of removed tasks: the window keeps them, unsaved, and a save
// in place refuses rather than making a file, or a folder of the changed tasks alone, at its path.
TEST_F(ListDocumentTest, AFolderThatGoesAwayLeavesTheListWhole) {
    Open();
    std::filesystem::rename(vdir(), folder.Path() / "moved");
    ASSERT_TRUE(doc.TakeOutsideChanges());
    EXPECT_EQ(doc.GetItemCount(), 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(notes.back(), "Home was deleted or moved by another program. Save As keeps the list.");
    EXPECT_FALSE(doc.OnSaveDocument(vdir().string()));
    EXPECT_FALSE(std::filesystem::exists(vdir()));
    EXPECT_EQ(boxes.Requests().size(), 1u);
}
