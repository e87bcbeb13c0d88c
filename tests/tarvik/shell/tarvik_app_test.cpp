// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/tarvik_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/core/message_box.h"
#include "platform/core/profile.h"
#include "platform/core/shell_open_request.h"
#include "platform/qt/shared_printer.h"
#include "tarvik/model/app_settings.h"
#include "tarvik/shell/main_frame.h"
#include "tests/platform/qt/scripted_file_dialogs.h"
#include "tests/tarvik/model/profile_folder.h"
#include "tests/tarvik/shell/dialog_driver.h"

using platform::ScriptedMessageBoxes;

namespace {
// The scripted message boxes report which string each box showed, so the tests recognize a message
// by its number and do not depend on its wording.
constexpr unsigned IDS_ALREADY_RUNNING = 3;
constexpr unsigned IDS_FILE_NOT_FOUND = 61729;
constexpr unsigned IDS_ASK_TO_SAVE = 61699;
constexpr unsigned IDS_LOCK_UNUSABLE = 40;
constexpr unsigned IDS_SOCKET_UNUSABLE = 41;
constexpr unsigned IDS_PATH_TOO_LONG_TO_HAND_OVER = 42;

class TarvikAppTest : public testing::Test {
protected:
    // The settings are global to the process. Without this reset a value set in one test, such as
    // the sort key in the exit test, would carry over into the next.
    void SetUp() override { AppSettings() = TarvikAppSettings{}; }

    // Starts an application as the command line asks, closing the about box it shows first.
    std::unique_ptr<CTarvikApp> Start(const std::vector<std::string>& arguments, bool expectAboutBox = true) {
        auto app = std::make_unique<CTarvikApp>(tarvik::ParseCommandLine(arguments));
        // Arranged before InitInstance, which does not return while the about box is open. Copies
        // that hand over to a running one, or that cannot start, end before that box and pass
        // false.
        if (expectAboutBox) WhenModal([](QDialog& about) { about.accept(); });
        // Kept in the fixture because the application is returned even when it refuses to start.
        // Another Start in the same test overwrites it.
        started = app->InitInstance();
        return app;
    }
    // Gives each test a list file of its own inside the profile folder, so that saving or
    // recording it never touches the fixture. The name becomes the list's title and appears in
    // paths, which some tests compare.
    std::string ListCopy(const std::string& name) {
        const std::string path = profile.Dir().File(name);
        WriteBytes(path, ReadBytes(TEST_FIXTURES_DIR "/two_items.tvk"));
        return path;
    }
    static std::vector<platform::Document*> Lists(CTarvikApp& app) { return app.GetDocTemplate().Documents(); }
    static bool ActiveMaximized(CTarvikApp& app) {
        // MDIGetActive reports the state through its argument; the starting value of false stands
        // if it leaves that alone.
        bool maximized = false;
        app.m_pMainWnd->MDIGetActive(&maximized);
        return maximized;
    }

    // The applications are locals of the tests, so they are gone before this folder and the
    // message boxes are.
    ProfileFolder profile;
    ScriptedMessageBoxes boxes;
    bool started = false;
};
}  // namespace

TEST_F(TarvikAppTest, FirstStartShowsTheAboutBoxThenANewUntitledList) {
    auto app = Start({});
    ASSERT_TRUE(started);
    EXPECT_TRUE(app->m_pMainWnd->isVisible());
    ASSERT_EQ(Lists(*app).size(), 1u);
    EXPECT_EQ(Lists(*app)[0]->GetTitle(), "Tarvik1");
    EXPECT_FALSE(ActiveMaximized(*app));
    EXPECT_TRUE(boxes.Ids().empty());
}

TEST_F(TarvikAppTest, TheMostRecentListReopensMaximized) {
    const std::string path = ListCopy("recent.tvk");
    profile.Write("[Most Recent Trelk List]\nFile=" + path + "\n");
    auto app = Start({});
    ASSERT_EQ(Lists(*app).size(), 1u);
    // Started without arguments, the program takes the path from the profile; no untitled list is
    // added beside it.
    EXPECT_EQ(Lists(*app)[0]->GetPathName(), path);
    EXPECT_TRUE(ActiveMaximized(*app));
}

TEST_F(TarvikAppTest, APathOpensExactlyThatListNotMaximized) {
    // A recent list is recorded as well, so the count of one below shows that the named path
    // replaces it and does not merely join it.
    profile.Write("[Most Recent Trelk List]\nFile=" + ListCopy("recent.tvk") + "\n");
    const std::string path = ListCopy("named.tvk");
    auto app = Start({path});
    ASSERT_EQ(Lists(*app).size(), 1u);
    EXPECT_EQ(Lists(*app)[0]->GetPathName(), path);
    EXPECT_FALSE(ActiveMaximized(*app));
}

// The recent list is there to be ignored. Each spelling gets an application of its own, which ends
// with its pass of the loop; otherwise the next would be a second copy and would not start.
TEST_F(TarvikAppTest, TheShellSwitchOpensNothing) {
    profile.Write("[Most Recent Trelk List]\nFile=" + ListCopy("recent.tvk") + "\n");
    for (const std::string argument : {"-e", "/E", "-Embedding"}) {
        auto app = Start({argument});
        ASSERT_TRUE(started) << argument;
        EXPECT_TRUE(Lists(*app).empty()) << argument;
        app->m_pMainWnd->close();
    }
}

TEST_F(TarvikAppTest, AMissingMostRecentListIsReportedAndLeavesNoList) {
    profile.Write("[Most Recent Trelk List]\nFile=" + profile.Dir().File("gone.tvk") + "\n");
    auto app = Start({});
    ASSERT_TRUE(started);
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{IDS_FILE_NOT_FOUND});
    // The failed reopening is not made up for with an untitled list, as a first start would have.
    EXPECT_TRUE(Lists(*app).empty());
}

TEST_F(TarvikAppTest, ASecondCopyIsRefusedAndRaisesTheFirst) {
    auto first = Start({});
    // Maximized first and then minimized, so that raising the window has two states to choose
    // from: it must return to maximized, not to its normal size.
    first->m_pMainWnd->showMaximized();
    first->m_pMainWnd->showMinimized();
    boxes.Clear();
    // Taken after the first copy has started, to show that the refused one writes nothing to the
    // profile, not even the path it was given.
    const std::string before = ReadBytes(profile.Profile());

    auto second = Start({ListCopy("other.tvk")}, false);
    EXPECT_FALSE(started);
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{IDS_ALREADY_RUNNING});
    EXPECT_EQ(boxes.Requests()[0].icon, platform::MessageIcon::None);
    // Both copies live in this one process, so the first can act on the request only when events
    // are handled. QTRY_VERIFY does that while it waits; a plain check would come too early.
    QTRY_VERIFY(!first->m_pMainWnd->isMinimized());
    EXPECT_TRUE(first->m_pMainWnd->isMaximized()) << "comes back as it was before it was minimized";
    EXPECT_EQ(Lists(*first).size(), 1u);  // the second copy's file is not opened anywhere
    EXPECT_EQ(ReadBytes(profile.Profile()), before);
}

TEST_F(TarvikAppTest, ShellOpenHandsTheFileToTheRunningCopy) {
    // Started with the switch alone, the first copy holds no list, so any list it has later was
    // handed over.
    auto first = Start({"-e"});
    const std::string path = ListCopy("handed.tvk");
    auto second = Start({"-e", path}, false);
    // Not starting is the success here: the second copy has passed its file on and ends without a
    // message.
    EXPECT_FALSE(started);
    EXPECT_TRUE(boxes.Ids().empty());
    QTRY_COMPARE(Lists(*first).size(), 1u);
    EXPECT_EQ(Lists(*first)[0]->GetPathName(), path);

    // A folder that holds no tasks is no list: nothing opens and nothing is said. A task folder opens.
    EXPECT_TRUE(platform::SendInstanceRequest(platform::RuntimeFilePath("tarvik.socket"),
                                              platform::FormatOpenRequest(profile.Dir().Path().string())));
    // That nothing happens cannot be waited for as a condition, so the first copy gets a fixed
    // time to handle the request before its lists are counted again.
    QTest::qWait(100);
    EXPECT_EQ(Lists(*first).size(), 1u);
    EXPECT_TRUE(boxes.Ids().empty());
    const auto tasks = profile.Dir().Path() / "tasks";
    std::filesystem::create_directory(tasks);
    // This file is all the folder holds, and it is enough to tell it from the profile folder sent
    // before. Its text, without the line break, becomes the title.
    std::ofstream(tasks / "displayname") << "Errands\n";
    EXPECT_TRUE(platform::SendInstanceRequest(platform::RuntimeFilePath("tarvik.socket"),
                                              platform::FormatOpenRequest(tasks.string())));
    QTRY_COMPARE(Lists(*first).size(), 2u);
    EXPECT_EQ(Lists(*first)[1]->GetTitle(), "Errands");
}

// Two files opened at once from the file manager: the second copy hands its file over while the
// first copy still shows its about box.
TEST_F(TarvikAppTest, AFileHandedOverDuringTheAboutBoxOpensAfterTheFirstList) {
    const std::string first = ListCopy("first.tvk");
    const std::string second = ListCopy("second.tvk");
    auto app = std::make_unique<CTarvikApp>(tarvik::ParseCommandLine({"-e", first}));
    WhenModal([&second](QDialog& about) {
        EXPECT_TRUE(platform::SendInstanceRequest(platform::RuntimeFilePath("tarvik.socket"),
                                                  platform::FormatOpenRequest(second)));
        // Lets the request arrive while the box is still open; accepted at once, the box might be
        // gone before the first copy had seen it. The order checked below then shows that the
        // request waited for the list of the command line.
        QTest::qWait(100);
        about.accept();
    });
    ASSERT_TRUE(app->InitInstance());
    QTRY_COMPARE(Lists(*app).size(), 2u);
    EXPECT_EQ(Lists(*app)[0]->GetPathName(), first);
    EXPECT_EQ(Lists(*app)[1]->GetPathName(), second);
    EXPECT_TRUE(boxes.Ids().empty());
}

TEST_F(TarvikAppTest, AFileWhoseNameHoldsLineBreaksIsHandedOver) {
    auto first = Start({"-e"});
    // A request read line by line would end this path after "two", so the comparison is with the
    // whole name, line feed and carriage return included.
    const std::string path = ListCopy("two\nlines\r.tvk");
    auto second = Start({"-e", path}, false);
    EXPECT_FALSE(started);
    QTRY_COMPARE(Lists(*first).size(), 1u);
    EXPECT_EQ(Lists(*first)[0]->GetPathName(), path);
    EXPECT_TRUE(boxes.Ids().empty());
}

TEST_F(TarvikAppTest, APathTooLongToHandOverIsSaidByTheSender) {
    auto first = Start({"-e"});
    // The slash and kMaxOpenRequestSize letters make a path one byte longer than the limit by
    // itself, whatever else the request needs. No such file exists, and none is needed: the sender
    // gives up on the length.
    auto second = Start({"-e", "/" + std::string(platform::kMaxOpenRequestSize, 'x')}, false);
    EXPECT_FALSE(started);
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{IDS_PATH_TOO_LONG_TO_HAND_OVER});
    EXPECT_TRUE(Lists(*first).empty());
}

// A lock file left by a copy that died, whatever it holds, lets the next copy start.
TEST_F(TarvikAppTest, ALeftOverLockFileDoesNotBlockTheStart) {
    for (const std::string content : {"", "\x01garbage", "99999\nold-host\n"}) {
        WriteBytes(platform::RuntimeFilePath("tarvik.lock").toStdString(), content);
        // The application ends with each pass and gives up the lock, so the next content is again
        // met by a first copy.
        auto app = Start({"-e"});
        EXPECT_TRUE(started) << content;
        EXPECT_TRUE(boxes.Ids().empty()) << content;
    }
}

TEST_F(TarvikAppTest, AFolderAtTheLockPathIsSaidAndNothingStarts) {
    const QString lock = platform::RuntimeFilePath("tarvik.lock");
    // A lock file left at this path would make mkdir fail, so it is removed first.
    QFile::remove(lock);
    ASSERT_TRUE(QDir().mkdir(lock));
    auto app = Start({}, false);
    // Taken away before the checks: the ASSERT below may leave the test early, and a folder left
    // here would keep later tests from starting.
    QDir().rmdir(lock);
    EXPECT_FALSE(started);
    ASSERT_EQ(boxes.Ids(), std::vector<unsigned>{IDS_LOCK_UNUSABLE});
    EXPECT_THAT(boxes.Requests()[0].text, testing::HasSubstr(lock.toStdString() + "\n"));
    EXPECT_THAT(boxes.Requests()[0].text, testing::HasSubstr("it is a folder"));
}

TEST_F(TarvikAppTest, AFolderAtTheSocketPathIsSaidAndTheProgramRunsAlone) {
    const QString socket = platform::RuntimeFilePath("tarvik.socket");
    QFile::remove(socket);
    ASSERT_TRUE(QDir().mkdir(socket));
    // Unlike a folder at the lock path, this one costs just the contact with other copies. The
    // program says so and goes on as usual, with the about box and an untitled list.
    auto app = Start({});
    QDir().rmdir(socket);
    EXPECT_TRUE(started);
    ASSERT_EQ(boxes.Ids(), std::vector<unsigned>{IDS_SOCKET_UNUSABLE});
    EXPECT_THAT(boxes.Requests()[0].text, testing::HasSubstr(socket.toStdString()));
    EXPECT_EQ(Lists(*app).size(), 1u);
}

// What the desktop entry runs for launchers without D-Bus.
TEST_F(TarvikAppTest, TheDesktopsLaunchOpensTheLastListOrBringsTheRunningCopyForward) {
    const std::string recent = ListCopy("recent.tvk");
    profile.Write("[Most Recent Trelk List]\nFile=" + recent + "\n");
    // Without a file, --launch does what a start without arguments does: it reopens the recent
    // list, maximized.
    auto first = Start({"--launch"});
    ASSERT_TRUE(started);
    ASSERT_EQ(Lists(*first).size(), 1u);
    EXPECT_EQ(Lists(*first)[0]->GetPathName(), recent);
    EXPECT_TRUE(ActiveMaximized(*first));

    first->m_pMainWnd->showMinimized();
    // A second plain start would say that the program is already running. This one raises the
    // window in silence.
    auto again = Start({"--launch"}, false);
    EXPECT_FALSE(started);
    EXPECT_TRUE(boxes.Ids().empty()) << "the running copy is what was asked for; nothing to say";
    QTRY_VERIFY(!first->m_pMainWnd->isMinimized());

    const std::string other = ListCopy("other.tvk");
    auto withFile = Start({"--launch", other}, false);
    EXPECT_FALSE(started);
    // The file joins the list that is already open, which keeps its place as the first.
    QTRY_COMPARE(Lists(*first).size(), 2u);
    EXPECT_EQ(Lists(*first)[1]->GetPathName(), other);
    EXPECT_TRUE(boxes.Ids().empty());
}

TEST_F(TarvikAppTest, TheDesktopsLaunchWithAFileOpensOnlyThatFile) {
    profile.Write("[Most Recent Trelk List]\nFile=" + ListCopy("recent.tvk") + "\n");
    const std::string path = ListCopy("named.tvk");
    // As with a bare path, the recent list stays closed when a file is named.
    auto app = Start({"--launch", path});
    ASSERT_EQ(Lists(*app).size(), 1u);
    EXPECT_EQ(Lists(*app)[0]->GetPathName(), path);
}

TEST_F(TarvikAppTest, ShellOpenWithoutARunningCopyOpensTheFile) {
    const std::string path = ListCopy("handed.tvk");
    // The same arguments hand the file over when a copy is running; with none to receive it, this
    // copy opens the file itself.
    auto app = Start({"-e", path});
    ASSERT_EQ(Lists(*app).size(), 1u);
    EXPECT_EQ(Lists(*app)[0]->GetPathName(), path);
}

TEST_F(TarvikAppTest, ExitAsksForModifiedListsAndWritesSettingsOnlyThen) {
    auto app = Start({});
    Lists(*app)[0]->SetModifiedFlag();
    // Differs from what the profile holds, so the checks below can tell whether the settings were
    // written.
    AppSettings().m_nDefSortKey = 2;

    boxes.Answer(platform::IDCANCEL);
    EXPECT_FALSE(app->m_pMainWnd->close());
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{IDS_ASK_TO_SAVE});
    EXPECT_EQ(Lists(*app).size(), 1u);
    // The default of -1 comes back when the key is absent: a close that was cancelled has written
    // nothing.
    EXPECT_EQ(platform::GetProfileInt(profile.Profile(), "Settings", "DefSortKey", -1), -1);

    boxes.Answer(platform::IDNO);
    // Set up after the cancelled attempt, so it counts just the close that goes through.
    QSignalSpy closed(app->m_pMainWnd, &platform::MdiFrame::Closed);
    EXPECT_TRUE(app->m_pMainWnd->close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(app->ExitInstance(), 0);
    EXPECT_EQ(platform::GetProfileInt(profile.Profile(), "Settings", "DefSortKey", -1), 2);
    // Not changed by this test, yet written too: leaving saves the settings with their current
    // values, not merely the changed ones.
    EXPECT_EQ(platform::GetProfileInt(profile.Profile(), "Settings", "ConfirmDelete", -1), 1);
}

TEST_F(TarvikAppTest, AMaximizedWindowKeepsTheSavedPosition) {
    profile.Write("[Window Position]\nLeft=40\nTop=50\nWidth=600\nHeight=400\n");
    auto app = Start({"-e"});
    EXPECT_EQ(app->m_pMainWnd->geometry(), QRect(40, 50, 600, 400));
    // While maximized the window's own geometry is that of the screen. The position saved on
    // closing must be the one it would return to, 600 wide at 40 from the left.
    app->m_pMainWnd->showMaximized();
    app->m_pMainWnd->close();
    EXPECT_EQ(platform::GetProfileInt(profile.Profile(), "Window Position", "Width", -1), 600);
    EXPECT_EQ(platform::GetProfileInt(profile.Profile(), "Window Position", "Left", -1), 40);
}

TEST_F(TarvikAppTest, SaveAsRecordsTheListAsMostRecentAndInTheFileMenu) {
    auto app = Start({});
    // Has to come after Start, or the dialogs installed during start-up would take its place and
    // the save would wait for a user.
    ScriptedFileDialogs dialogs;  // in place of the real ones that start-up installed
    const std::string path = profile.Dir().File("saved.tvk");
    dialogs.Answer(path);
    app->m_pMainWnd->ExecuteCommand(57604);
    // The most recent list is recorded as soon as it is saved; the File menu's entries are read
    // after the exit.
    EXPECT_EQ(platform::GetProfileString(profile.Profile(), "Most Recent Trelk List", "File"), path);
    app->m_pMainWnd->close();
    app->ExitInstance();
    EXPECT_EQ(platform::GetProfileString(profile.Profile(), "Recent File List", "File1"), path);
}

// The job goes by the list's title; "Print to File" offers a PDF beside the list, after it.
TEST_F(TarvikAppTest, PrintJobsAreNamedAfterTheListAndItsPdfGoesBesideIt) {
    const std::string path = ListCopy("groceries.tvk");
    const QString pdf = QString::fromStdString(profile.Dir().File("groceries.pdf"));
    auto app = Start({path});
    CMainFrame& frame = *app->m_pMainWnd;
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QString jobName, offered;
    // Queued first, because the command does not return until its dialog is closed. The job name
    // is read while the preview is open.
    WhenModal([&](QDialog& preview) {
        jobName = platform::SharedPrinter().docName();
        preview.reject();
    });
    EXPECT_TRUE(frame.ExecuteCommand(57608u));
    EXPECT_EQ(jobName, "groceries.tvk");
    // Emptied so that the name from the preview cannot pass for the one from the print dialog.
    jobName.clear();
    WhenModal([&](QDialog& dialog) {
        jobName = platform::SharedPrinter().docName();
        if (auto* file = dialog.findChild<QLineEdit*>("filename")) offered = file->text();
        auto* printers = dialog.findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->count() - 1);  // Print to File (PDF)
        // Accepting really prints, which is why the PDF is expected on disk below.
        dialog.accept();
    });
    EXPECT_TRUE(frame.ExecuteCommand(57607u));
    EXPECT_EQ(jobName, "groceries.tvk");
    EXPECT_EQ(offered, pdf);
    EXPECT_TRUE(QFile::exists(pdf));
    // Chosen once, a PDF file is offered again under the name of the list printed next.
    platform::SharedPrinter().setOutputFileName(QString::fromStdString(profile.Dir().File("other.pdf")));
    WhenModal([](QDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(frame.ExecuteCommand(57608u));
    EXPECT_EQ(platform::SharedPrinter().outputFileName(), pdf);
    // The printer is shared by the whole process; a file name left in it would reach the tests
    // that print after this one.
    platform::SharedPrinter().setOutputFileName({});
}

TEST_F(TarvikAppTest, PreviewShowsAsManyPagesAsTheProfileSaysAndKeepsTheChoiceAtExit) {
    profile.Write("[Settings]\nPreviewPages=2\n");
    auto app = Start({});
    CMainFrame& frame = *app->m_pMainWnd;
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // Stays empty if the preview has no such widget, so a missing widget fails the comparison and
    // cannot pass as some view mode.
    std::optional<QPrintPreviewWidget::ViewMode> shown;
    bool facingButtonChecked = false;
    WhenModal([&](QDialog& preview) {
        if (auto* widget = preview.findChild<QPrintPreviewWidget*>()) shown = widget->viewMode();
        facingButtonChecked = preview.findChild<QAction*>("facingModeAction")->isChecked();
        // The user's choice counts even though the preview is then dismissed with reject: 2 pages
        // at the start become the 1 read from the profile after the exit.
        preview.findChild<QAction*>("singleModeAction")->trigger();
        preview.reject();
    });
    EXPECT_TRUE(frame.ExecuteCommand(57608));
    EXPECT_EQ(shown, QPrintPreviewWidget::FacingPagesView);
    EXPECT_TRUE(facingButtonChecked);
    frame.close();
    app->ExitInstance();
    EXPECT_EQ(platform::GetProfileInt(profile.Profile(), "Settings", "PreviewPages", -1), 1);
}

TEST_F(TarvikAppTest, PrintAndPreviewServeTheActiveListWindowAndSetupWorksWithoutPrinters) {
    auto app = Start({});
    CMainFrame& frame = *app->m_pMainWnd;
    // Activated, the list window's first pane takes the focus and becomes the active view.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.UpdateCommandUI();
    for (unsigned id : {57607u, 57608u}) EXPECT_TRUE(frame.CommandAction(id)->isEnabled()) << id;
    int pages = 0;
    WhenModal([&](QDialog& preview) {
        if (auto* widget = preview.findChild<QPrintPreviewWidget*>()) pages = widget->pageCount();
        preview.reject();
    });
    EXPECT_TRUE(frame.ExecuteCommand(57608));
    EXPECT_EQ(pages, 1);
    bool setUp = false;
    WhenModal([&](QDialog& setup) {
        // Tells the page setup dialog from any other dialog the command might open, such as one
        // complaining that there is no printer.
        setUp = qobject_cast<QPageSetupDialog*>(&setup) != nullptr;
        setup.reject();
    });
    EXPECT_TRUE(frame.ExecuteCommand(57606));
    EXPECT_TRUE(setUp);

    // The list was never changed, so closing asks nothing. Afterwards there is no list window to
    // serve, and both commands have to be off.
    frame.close();
    frame.UpdateCommandUI();
    for (unsigned id : {57607u, 57608u}) EXPECT_FALSE(frame.CommandAction(id)->isEnabled()) << id;
}
