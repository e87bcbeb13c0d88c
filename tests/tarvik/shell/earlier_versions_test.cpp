// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// File > Earlier Versions in the running program: the versions of the active list, opened in a
// window of their own or restored into the list as unsaved changes.
#include <gtest/gtest.h>

#include <QListWidget>
#include <filesystem>
#include <QPushButton>

#include "platform/core/message_box.h"
#include "tarvik/model/app_settings.h"
#include "tarvik/model/list_versions.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/command_line.h"
#include "tarvik/shell/earlier_versions_dialog.h"
#include "tarvik/shell/main_frame.h"
#include "tarvik/shell/tarvik_app.h"
#include "tests/tarvik/model/profile_folder.h"
#include "tests/tarvik/shell/dialog_driver.h"

namespace {

// Starts the whole program on a list in a folder of the test's own, changes and saves the list so
// that versions are kept, and then works the Earlier Versions dialog. Start has to run before List
// and the helpers, which need the app and its active window. EarlierVersions returns once its
// action has closed the dialog. Restoring differs by kind: a .tvk list gets its items back in the
// window and waits for a save, while a calendar file or a task folder is put back on disk at once.
class EarlierVersionsTest : public testing::Test {
protected:
    EarlierVersionsTest() {
        AppSettings() = TarvikAppSettings{};
        // Points the desktop's state folder into the test's profile, so that what the program
        // keeps there stays out of the user's own.
        setenv("XDG_STATE_HOME", profile.Dir().File("state").c_str(), 1);
        WriteBytes(path, ReadBytes(TEST_FIXTURES_DIR "/sample.tvk"));
    }
    ~EarlierVersionsTest() override {
        if (app) {
            // Clears the unsaved mark on each open document first, so that closing the main window
            // has no changes to ask about.
            for (platform::Document* doc : app->GetDocTemplate().Documents()) doc->SetModifiedFlag(false);
            app->m_pMainWnd->close();
        }
        StopKeepingVersions();
    }

    void Start(const std::vector<std::string>& arguments) {
        app = std::make_unique<CTarvikApp>(tarvik::ParseCommandLine(arguments));
        // The poll is set up before InitInstance, because a modal dialog comes up during the start
        // and has to be accepted for the test to go on.
        WhenModal([](QDialog& about) { about.accept(); });
        ASSERT_TRUE(app->InitInstance());
    }
    // Looks up the active document at each call, so the answer changes when another window comes
    // to the front; hold on to the reference to keep working with the earlier list.
    CTarvikDoc& List() { return *static_cast<CTarvikDoc*>(app->m_pMainWnd->GetActiveDocument()); }
    // The last item dropped and the list saved: the file as it was becomes a version.
    void DropLastAndSave() {
        CTarvikDoc& doc = List();
        // The shown list points at items that m_allItems owns, so it is emptied before the last
        // item is destroyed; ApplyFilter then builds it again from what is left.
        doc.m_shownItems.clear();
        doc.m_allItems.pop_back();
        doc.ApplyFilter();
        doc.SetModifiedFlag();
        ASSERT_TRUE(app->m_pMainWnd->ExecuteCommand(ID_FILE_SAVE));
    }
    // Runs the command with action answering its dialog.
    void EarlierVersions(std::function<void(tarvik::CEarlierVersionsDialog&)> action) {
        // The cast is unchecked and holds because the command run next opens this very dialog. The
        // action is copied into the poll, which calls it later, from inside the dialog's event
        // loop.
        WhenModal([action](QDialog& dialog) { action(static_cast<tarvik::CEarlierVersionsDialog&>(dialog)); });
        EXPECT_TRUE(app->m_pMainWnd->ExecuteCommand(ID_FILE_EARLIER_VERSIONS));
    }
    static QListWidget* Rows(QDialog& dialog) { return Control<QListWidget>(dialog, IDC_VERSION_LIST); }

    ProfileFolder profile;
    platform::ScriptedMessageBoxes boxes;
    std::string path = profile.Dir().File("list.tvk");
    std::unique_ptr<CTarvikApp> app;
};

TEST_F(EarlierVersionsTest, ListsTheVersionsNewestFirstWithWhatChangedSince) {
    Start({path});
    DropLastAndSave();
    DropLastAndSave();
    EarlierVersions([](tarvik::CEarlierVersionsDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Earlier Versions");
        QListWidget* rows = Rows(dialog);
        EXPECT_EQ(rows->accessibleName(), "Versions, newest first:");
        EXPECT_EQ(dialog.focusWidget(), rows);
        EXPECT_EQ(rows->currentRow(), 0);
        dialog.CompareAll();
        ASSERT_EQ(rows->count(), 2);
        // The sample has 8 items. The first save kept the version with 8 and the second the one
        // with 7; against the 6 now in the list, 1 has gone since row 0 and 2 since row 1.
        EXPECT_TRUE(rows->item(0)->text().contains(QRegularExpression("Tarvik    7 items    1 removed$")))
            << rows->item(0)->text().toStdString();
        EXPECT_TRUE(rows->item(1)->text().endsWith("8 items    2 removed"));
        PressKey(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(List().GetItemCount(), 6);
    EXPECT_FALSE(List().IsModified());
}

TEST_F(EarlierVersionsTest, RestorePutsTheItemsBackAsUnsavedChangesThatUndoTakesBack) {
    Start({path});
    const std::string original = ReadBytes(path);
    DropLastAndSave();
    DropLastAndSave();
    EarlierVersions([](tarvik::CEarlierVersionsDialog& dialog) {
        // Row 0, current when the dialog opens, is the version with 7 items; row 1 is the oldest,
        // the file as it was at the start.
        Rows(dialog)->setCurrentRow(1);
        ClickOn(Control(dialog, IDC_VERSION_RESTORE));
    });
    EXPECT_EQ(List().GetItemCount(), 8);
    EXPECT_TRUE(List().IsModified());
    EXPECT_EQ(List().GetPathName(), path);
    ASSERT_TRUE(app->m_pMainWnd->ExecuteCommand(ID_FILE_SAVE));
    EXPECT_EQ(ReadBytes(path), original);
    // Undo reaches past the save to the state before Restore, and one step takes both items out
    // again: 8 becomes 6.
    ASSERT_TRUE(app->m_pMainWnd->ExecuteCommand(ID_EDIT_UNDO));
    EXPECT_EQ(List().GetItemCount(), 6);
}

TEST_F(EarlierVersionsTest, OpenShowsTheVersionInAWindowOfItsOwn) {
    Start({path});
    DropLastAndSave();
    // Taken before the version opens, as List() answers with the new window's document afterwards.
    CTarvikDoc& list = List();
    EarlierVersions([](tarvik::CEarlierVersionsDialog& dialog) { PressKey(dialog, Qt::Key_Return); });
    ASSERT_EQ(app->GetDocTemplate().Documents().size(), 2u);
    CTarvikDoc& opened = List();
    ASSERT_NE(&opened, &list);
    EXPECT_EQ(opened.GetItemCount(), 8);
    EXPECT_FALSE(opened.IsModified());
    EXPECT_TRUE(opened.GetPathName().empty()) << "Save asks for a name";
    EXPECT_TRUE(QString::fromStdString(opened.GetTitle()).contains(QRegularExpression(R"(^list\.tvk \(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\)$)")))
        << opened.GetTitle();
    EXPECT_FALSE(opened.CanUndo());
    EXPECT_EQ(list.GetItemCount(), 7);
}

TEST_F(EarlierVersionsTest, AListWithoutVersionsSaysSoAndAnUntitledOneHasNone) {
    Start({path});
    EarlierVersions([](tarvik::CEarlierVersionsDialog& dialog) {
        EXPECT_EQ(Rows(dialog)->count(), 0);
        EXPECT_FALSE(Control(dialog, IDC_VERSION_OPEN)->isEnabled());
        EXPECT_FALSE(Control(dialog, IDC_VERSION_RESTORE)->isEnabled());
        EXPECT_EQ(platform::GetControlText(Control(dialog, IDC_VERSION_NOTE)), "No earlier version of this list is kept yet.");
        ClickOn(Control(dialog, IDCANCEL));
    });
    ASSERT_TRUE(app->m_pMainWnd->ExecuteCommand(ID_FILE_NEW));
    // The new untitled list is now the active one, and the command is refused. No WhenModal is
    // armed, since with no dialog its poll would give up after 500 rounds of 10 ms and fail the
    // test.
    EXPECT_FALSE(app->m_pMainWnd->ExecuteCommand(ID_FILE_EARLIER_VERSIONS));
}

}  // namespace

// A calendar's version goes back byte for byte, with what the list cannot show, and the window
// takes the tasks that differ in as it takes another program's change.
TEST_F(EarlierVersionsTest, ACalendarIsRestoredByteForByteAndTheWindowFollows) {
    const std::string ics = profile.Dir().File("list.ics");
    WriteBytes(ics, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//someone else//EN\r\nBEGIN:VTODO\r\nUID:a\r\n"
                    "DTSTAMP:20260101T090000Z\r\nSUMMARY:Water the plants\r\nLOCATION:Greenhouse\r\n"
                    "END:VTODO\r\nEND:VCALENDAR\r\n");
    const std::string original = ReadBytes(ics);
    Start({ics});
    List().GetCurrentItem()->m_strTask = "Water the cactus";
    List().SetModifiedFlag();
    ASSERT_TRUE(app->m_pMainWnd->ExecuteCommand(ID_FILE_SAVE));
    // Shows that the save did change the file, so equal bytes after Restore cannot come from a
    // file that was never touched.
    ASSERT_NE(ReadBytes(ics), original);
    EarlierVersions([](tarvik::CEarlierVersionsDialog& dialog) {
        dialog.CompareAll();
        ASSERT_EQ(Rows(dialog)->count(), 1);
        // One renamed task counts twice: "Water the cactus" was added since the version and "Water
        // the plants" removed.
        EXPECT_TRUE(Rows(dialog)->item(0)->text().endsWith("1 added, 1 removed")) << Rows(dialog)->item(0)->text().toStdString();
        ClickOn(Control(dialog, IDC_VERSION_RESTORE));
    });
    // No save comes between, so Restore itself has written the file, and the list is left without
    // unsaved changes.
    EXPECT_EQ(ReadBytes(ics), original);
    EXPECT_EQ(List().GetCurrentItem()->m_strTask, "Water the plants");
    EXPECT_FALSE(List().IsModified());
}

// A task folder lists the versions of its task files, each by its task; Restore puts a removed
// task's file back, and the window takes it in.
TEST_F(EarlierVersionsTest, ATaskFolderListsItsTasksVersionsAndBringsARemovedOneBack) {
    const std::string folder = profile.Dir().File("tasks");
    std::filesystem::create_directory(folder);
    for (const auto& [uid, task] : {std::pair{"a", "Water the plants"}, std::pair{"b", "Pay the rent"}})
        WriteBytes(folder + "/" + uid + ".ics",
                   std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//someone else//EN\r\nBEGIN:VTODO\r\nUID:") + uid +
                       "\r\nDTSTAMP:20260101T090000Z\r\nSUMMARY:" + task + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    const std::string rent = ReadBytes(folder + "/b.ics");
    Start({folder});
    AppSettings().m_bConfirmDelete = 0;
    // Finds the task by its text, so the test does not depend on the order in which the folder's
    // files were read.
    for (int i = 0; i < List().GetShownCount(); ++i)
        if (List().GetShownItem(i)->m_strTask == "Pay the rent") List().SetCurrentIndex(i);
    ASSERT_TRUE(app->m_pMainWnd->ExecuteCommand(ID_EDIT_DELETE_ITEM));
    ASSERT_TRUE(app->m_pMainWnd->ExecuteCommand(ID_FILE_SAVE));
    ASSERT_FALSE(std::filesystem::exists(folder + "/b.ics"));
    EarlierVersions([](tarvik::CEarlierVersionsDialog& dialog) {
        dialog.CompareAll();
        // Only b.ics has changed since the start, so there is one version to list although the
        // folder began with two task files.
        ASSERT_EQ(Rows(dialog)->count(), 1);
        EXPECT_TRUE(Rows(dialog)->item(0)->text().endsWith("\"Pay the rent\", removed since"))
            << Rows(dialog)->item(0)->text().toStdString();
        ClickOn(Control(dialog, IDC_VERSION_RESTORE));
    });
    EXPECT_EQ(ReadBytes(folder + "/b.ics"), rent);
    EXPECT_EQ(List().GetItemCount(), 2);
}
