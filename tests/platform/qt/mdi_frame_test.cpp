// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/mdi_frame.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "platform/core/message_box.h"
#include "platform/core/recent_file_list.h"
#include "platform/core/string_table.h"
#include "platform/qt/doc_template.h"
#include "platform/qt/document_watcher.h"
#include "platform/qt/frame_commands.h"
#include "tests/platform/core/test_document.h"
#include "tests/platform/qt/scripted_file_dialogs.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace {
// Drives a main frame, its document template and its document windows together, with scripted
// message boxes and file dialogs in place of real ones. The fixture ties a small document to the
// frame's menus and status panes. Tests open documents through the template, send commands through
// the frame's actions, and call UpdateCommandUI by hand to refresh menus, panes and caption from
// the active document. Scripted answers have to be set before the call that raises the question.
// Later tests change files behind a document's back and follow what saving or the watcher does
// about it, and the last ones cover drops, help and window arrangement.
constexpr unsigned ID_COUNT = 100;   // a pane the document fills
constexpr unsigned ID_BUMP = 101;    // a document command, available while the text is short
constexpr unsigned ID_NOWHERE = 102; // a command nobody handles
constexpr unsigned ID_TOGGLE = 103;  // a document command whose rule only sets the check mark

// A document that answers one command and one pane.
class CountingDocument : public TestDocument {
public:
    void OnBump() {
        contents += "x";
        SetModifiedFlag();
    }
    // Available at lengths 0 and 1 and greyed from 2 on, so exactly two bumps can succeed on a new
    // document.
    void OnUpdateBump(CmdUI& ui) { ui.Enable(contents.size() < 2); }
    void OnUpdateCount(CmdUI& ui) { ui.SetText(std::to_string(contents.size()) + " of 9"); }
    void OnToggle() { toggled = !toggled; }
    // Leaves the enabled state alone on purpose, so that whether the command is available rests on
    // there being a handler for it.
    void OnUpdateToggle(CmdUI& ui) { ui.SetCheck(toggled); }
    bool toggled = false;

protected:
    const CommandMap* GetCommandMap() const override {
        using M = CommandsOf<CountingDocument>;
        // One map serves all documents of this class, as its entries name member functions and not
        // objects. ID_COUNT has only an update rule, since a pane is filled but not run, and
        // ID_NOWHERE has no entry at all.
        static const CommandMap map{M::Command<&CountingDocument::OnBump>(ID_BUMP),
                                    M::Update<&CountingDocument::OnUpdateBump>(ID_BUMP),
                                    M::Update<&CountingDocument::OnUpdateCount>(ID_COUNT),
                                    M::Command<&CountingDocument::OnToggle>(ID_TOGGLE),
                                    M::Update<&CountingDocument::OnUpdateToggle>(ID_TOGGLE)};
        return &map;
    }
};

// Members are built in the order they are declared, and destroyed in reverse. The menus and labels
// take the frame as their parent, so they must stay below it, and the template outlives the frame
// that points to it.
class MdiFrameTest : public testing::Test {
protected:
    MdiFrameTest()
        : docTemplate("\nList\nList Document\nList Files (*.lst)\n.lst\nListType\nList Type",
                      [] { return std::make_unique<CountingDocument>(); },
                      [](Document&) { return new QMdiSubWindow; }, [](QMdiSubWindow&) { return ChildTargets{}; }) {
        // "%1" is where the document's name goes. The watcher test compares box ids with 61745 and
        // 61747, so those numbers must agree with this table.
        static const StringResource texts[] = {{61699, "Save changes to %1?"},
                                               {61744, "%1 has been changed by another program."},
                                               {61745, "Reload %1?"}, {61746, "%1 reloaded"},
                                               {61747, "%1 unreadable"}, {61748, "%1 gone"},
                                               {57345, "For Help, press F1"},
                                               {57346, "Select an object on which to get Help"},
                                               {61215, "Activate this window"}};
        RegisterStrings(texts);
        frame.SetDocTemplate(&docTemplate);
        frame.SetAppTitle("Lists");
        frame.SetRecentFileList(&recent);
        frame.SetRecentFilePlaceholder("Recent File");
        docTemplate.SetRecentFileList(&recent);
        // CommandAction hands out the same action for an id each time, which lets tests trigger or
        // inspect a menu's entry by asking for its command again.
        frameMenu->addAction(frame.CommandAction(frame_cmd::FileMruFirst));
        childMenu->addAction(frame.CommandAction(ID_BUMP));
        childMenu->addAction(frame.CommandAction(ID_NOWHERE));
        childMenu->addAction(frame.CommandAction(ID_TOGGLE));
        // The first list is the menu bar without a document window, the second the bar with one;
        // the last argument is the menu that lists the open windows.
        frame.SetMenus({frameMenu}, {childMenu, windowMenu}, windowMenu);
        frame.SetMessagePane(message);
        frame.AddStatusPane(ID_COUNT, count);
        frame.show();
    }
    std::vector<QMenu*> BarMenus() const {
        std::vector<QMenu*> menus;
        for (QAction* a : frame.menuBar()->actions()) menus.push_back(a->menu());
        return menus;
    }
    QStringList Captions() const {
        QStringList captions;
        for (auto* w : frame.MdiArea().subWindowList()) captions << w->windowTitle();
        return captions;
    }
    static void SettleDeletions() {
        // Closed windows are deleted through deferred deletion, which a plain processEvents does
        // not carry out here, so those events are sent explicitly first. The second call lets
        // whatever the deletions posted run, and after it captions and the active window can be
        // compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    TempFolder folder;
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    RecentFileList recent{"Recent File List", 4};
    MultiDocTemplate docTemplate;
    MdiFrame frame;
    QMenu* frameMenu = new QMenu("&File", &frame);
    QMenu* childMenu = new QMenu("&Edit", &frame);
    QMenu* windowMenu = new QMenu("&Window", &frame);
    QLabel* message = new QLabel(&frame);
    QLabel* count = new QLabel(&frame);
};
}  // namespace

TEST_F(MdiFrameTest, MenusPanesAndCaptionFollowTheActiveWindow) {
    frame.UpdateCommandUI();
    EXPECT_EQ(BarMenus(), std::vector<QMenu*>{frameMenu});
    EXPECT_EQ(count->text(), "");
    EXPECT_EQ(message->text(), "For Help, press F1");
    EXPECT_EQ(frame.windowTitle(), "Lists");
    // No recent file is known yet, so the slot shows but cannot be chosen.
    EXPECT_FALSE(frame.CommandAction(frame_cmd::FileMruFirst)->isEnabled());

    Document* document = docTemplate.OpenNewDocument();
    ASSERT_TRUE(document);
    frame.UpdateCommandUI();
    EXPECT_EQ(BarMenus(), (std::vector<QMenu*>{childMenu, windowMenu}));
    EXPECT_EQ(count->text(), "0 of 9");
    EXPECT_EQ(frame.windowTitle(), "Lists - List1");
    // A document is open now, but its command map has no entry for this id, so the action stays
    // grey.
    EXPECT_FALSE(frame.CommandAction(ID_NOWHERE)->isEnabled());

    // Maximized, the window's caption stands once, in brackets.
    frame.MDIGetActive()->showMaximized();
    frame.UpdateCommandUI();
    EXPECT_EQ(frame.windowTitle(), "Lists - [List1]");
    // Opened while the first window is maximized, the new one takes over the bracketed caption;
    // closing it must give the brackets back to List1.
    Document* second = docTemplate.OpenNewDocument();
    frame.UpdateCommandUI();
    EXPECT_EQ(frame.windowTitle(), "Lists - [List2]");
    docTemplate.CloseDocument(*second);
    SettleDeletions();
    frame.UpdateCommandUI();
    EXPECT_EQ(frame.windowTitle(), "Lists - [List1]");
    frame.MDIGetActive()->showNormal();
    frame.UpdateCommandUI();
    EXPECT_EQ(frame.windowTitle(), "Lists - List1");

    docTemplate.CloseDocument(*document);
    SettleDeletions();
    frame.UpdateCommandUI();
    EXPECT_EQ(BarMenus(), std::vector<QMenu*>{frameMenu});
    EXPECT_EQ(count->text(), "");
}

TEST_F(MdiFrameTest, AnotherProgramTakingTheFocusLeavesTheListActive) {
    docTemplate.OpenNewDocument();
    // The event is sent by hand to stand for the user switching to another program. A QMdiArea may
    // then have no active window of its own, so the frame has to go on treating the last one as
    // active.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    frame.UpdateCommandUI();
    EXPECT_EQ(BarMenus(), (std::vector<QMenu*>{childMenu, windowMenu}));
    EXPECT_EQ(count->text(), "0 of 9");
    EXPECT_EQ(frame.windowTitle(), "Lists - List1");
    // The application object is shared with the tests that follow, so it is told that it is active
    // again.
    QEvent activate(QEvent::ApplicationActivate);
    QCoreApplication::sendEvent(qApp, &activate);
}

TEST_F(MdiFrameTest, TheWindowMenuListsTheWindowsWithTheirPrompt) {
    docTemplate.OpenNewDocument();
    docTemplate.OpenNewDocument();
    // The window list is filled in when the menu is about to show; emitting the signal does that
    // without opening a popup.
    emit windowMenu->aboutToShow();
    QStringList entries;
    for (QAction* a : windowMenu->actions()) {
        if (a->isSeparator()) continue;
        entries << a->text() + (a->isChecked() ? " *" : "");
        EXPECT_EQ(a->statusTip(), "Activate this window");
    }
    // The star is this test's own mark for the checked entry, which is the window opened last.
    EXPECT_EQ(entries, (QStringList{"&1 List1", "&2 List2 *"}));
}

TEST_F(MdiFrameTest, CommandsTakeTheRouteAndAGreyedCommandDoesNothing) {
    auto* document = static_cast<CountingDocument*>(docTemplate.OpenNewDocument());
    // The lengths seen are 0, 1 and 2, so the third trigger is refused. Nothing refreshes the
    // actions in between, so the rule must be consulted at the moment of the command, not just
    // when the menu is drawn.
    for (int i = 0; i < 3; ++i) frame.CommandAction(ID_BUMP)->trigger();
    EXPECT_EQ(document->contents, "xx");
    frame.UpdateCommandUI();
    EXPECT_FALSE(frame.CommandAction(ID_BUMP)->isEnabled());
}

TEST_F(MdiFrameTest, ACommandWhoseRuleOnlyChecksItBecomesAvailableWithItsList) {
    frame.UpdateCommandUI();
    QAction* toggle = frame.CommandAction(ID_TOGGLE);
    EXPECT_FALSE(toggle->isEnabled()) << "no list, nobody handles it";

    auto* document = static_cast<CountingDocument*>(docTemplate.OpenNewDocument());
    frame.UpdateCommandUI();
    EXPECT_TRUE(toggle->isEnabled());
    toggle->trigger();
    // The refresh comes before the check mark is read, so what is compared is the document's own
    // state as its rule reports it.
    frame.UpdateCommandUI();
    EXPECT_TRUE(document->toggled);
    EXPECT_TRUE(toggle->isChecked());
}

TEST_F(MdiFrameTest, UntitledNamesCountUpAndSecondWindowsAreNumbered) {
    Document* first = docTemplate.OpenNewDocument();
    docTemplate.OpenNewDocument();
    frame.ExecuteCommand(frame_cmd::WindowNew);  // on the second, which is active
    EXPECT_EQ(Captions(), (QStringList{"List1", "List2:1", "List2:2"}));
    // With its second window gone, the document loses the ":1" from its remaining caption.
    frame.MdiArea().activeSubWindow()->close();
    SettleDeletions();
    EXPECT_EQ(Captions(), (QStringList{"List1", "List2"}));
    docTemplate.CloseDocument(*first);
    SettleDeletions();
    // The count goes on although List1 is closed by now, so a name is not used twice.
    EXPECT_EQ(docTemplate.OpenNewDocument()->GetTitle(), "List3");
}

// The window used before the closed one comes back, whatever the order the windows were made in
// or the stacking that tiling, cascading or minimizing left: here the list's own first window,
// not the list opened after its second window.
TEST_F(MdiFrameTest, ClosingAWindowActivatesTheOneUsedBeforeIt) {
    // Zero stands for no arrangement at all. The other rounds disturb the stacking before the
    // close, which must not influence the choice.
    for (unsigned arrange : {0u, frame_cmd::WindowTileHorz, frame_cmd::WindowCascade, frame_cmd::WindowArrange}) {
        docTemplate.OpenNewDocument();
        QMdiSubWindow* first = frame.MDIGetActive();
        frame.ExecuteCommand(frame_cmd::WindowNew);
        QMdiSubWindow* second = frame.MDIGetActive();
        docTemplate.OpenNewDocument();
        QMdiSubWindow* other = frame.MDIGetActive();
        ASSERT_TRUE(first != second && second != other);
        // Arranging places minimized windows, so that round needs one.
        if (arrange == frame_cmd::WindowArrange) other->showMinimized();
        if (arrange) frame.ExecuteCommand(arrange);
        // These two activations make the history under test: "second" is in use and "first" was
        // used just before it, while "other" is the newest window.
        frame.MdiArea().setActiveSubWindow(first);
        frame.MdiArea().setActiveSubWindow(second);
        second->close();
        SettleDeletions();
        EXPECT_EQ(frame.MDIGetActive(), first) << "after command " << arrange;
        // Each round has to begin with an empty frame, or windows left over would join the history
        // of the next.
        docTemplate.CloseAllDocuments();
        SettleDeletions();
    }
}

TEST_F(MdiFrameTest, AnOpenFileIsActivatedNotOpenedTwice) {
    const std::string path = folder.File("a.lst");
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    WriteBytes(path, std::string("\x01\x00\x02\x00hi", 6));
    Document* opened = docTemplate.OpenDocumentFile(path);
    ASSERT_TRUE(opened);
    docTemplate.OpenNewDocument();
    // The same file spelled with an extra "/./": the paths differ as text, so they must be brought
    // to one form before they are compared. The recent list below still has one entry.
    EXPECT_EQ(docTemplate.OpenDocumentFile(folder.Path().string() + "/./a.lst"), opened);
    EXPECT_EQ(docTemplate.Documents().size(), 2u);
    EXPECT_EQ(frame.GetActiveDocument(), opened);
    EXPECT_EQ(recent.Paths(), std::vector<std::string>{path});
}

TEST_F(MdiFrameTest, ClosingAModifiedListAsksAndCancelKeepsIt) {
    Document* document = docTemplate.OpenNewDocument();
    document->SetModifiedFlag();
    // The answer is set before the close, since the box is raised and answered within that call.
    boxes.Answer(IDCANCEL);
    frame.MdiArea().activeSubWindow()->close();
    EXPECT_EQ(boxes.Requests().at(0).text, "Save changes to List1?");
    EXPECT_EQ(boxes.Requests().at(0).buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(docTemplate.Documents().size(), 1u);

    // Yes on an untitled list asks for a name; cancelling that keeps the list too.
    boxes.Answer(IDYES);
    // No path has been scripted for the file dialog, so the question after Yes counts as cancelled
    // and the frame stays open.
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(dialogs.lastSuggestion, "List1.lst");
    EXPECT_EQ(docTemplate.Documents().size(), 1u);

    const std::string path = folder.File("saved.lst");
    boxes.Answer(IDYES);
    dialogs.Answer(path);
    EXPECT_TRUE(frame.close());
    // The document was empty, so the saved file holds two bytes and no text.
    EXPECT_EQ(ReadBytes(path).size(), 2u);
    EXPECT_EQ(recent.Paths(), std::vector<std::string>{path});
}

// A file name's control characters cannot reach the box as they are; its other characters are
// shown in the code page of the texts.
TEST_F(MdiFrameTest, AQuestionShowsTheFileNameWithItsControlCharactersEscaped) {
    Document* document = docTemplate.OpenNewDocument();
    // The literal is split after \x07 because a hexadecimal escape takes every hex digit that
    // follows, and "caf" would be read as part of it. The two UTF-8 bytes of the accented letter
    // become the single byte E9 in the expected text.
    document->SetPathName(folder.File("\x1b]0;x\x07" "caf\xC3\xA9.lst"));
    document->SetModifiedFlag();
    boxes.Answer(IDCANCEL);
    frame.MdiArea().activeSubWindow()->close();
    EXPECT_EQ(boxes.Requests().at(0).text, "Save changes to \\x1b]0;x\\x07caf\xE9.lst?");
}

// Save after another program replaced the file asks first: Cancel and No leave that program's
// file as it is (No saves under another name), Yes replaces it.
TEST_F(MdiFrameTest, SavingOverAnOutsideChangeAsksFirst) {
    const std::string path = folder.File("a.lst");
    WriteBytes(path, std::string("\x01\x00\x04mine", 7));
    Document* document = docTemplate.OpenDocumentFile(path);
    ASSERT_TRUE(document);
    auto changeOutside = [](const std::string& file) {
        // Writing a second file and renaming it over the first replaces the file in one step, so
        // the path afterwards names a different file and not a rewritten one.
        WriteBytes(file + ".new", std::string("\x01\x00\x06theirs", 9));
        std::filesystem::rename(file + ".new", file);
    };
    changeOutside(path);
    // Without the flag the save would take in the other program's version instead of asking, as
    // the next test shows.
    document->SetModifiedFlag();

    boxes.Answer(IDCANCEL);
    EXPECT_FALSE(docTemplate.SaveDocument(*document));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, "a.lst has been changed by another program.");
    EXPECT_EQ(boxes.Requests()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(boxes.Requests()[0].defaultAnswer, IDNO) << "a stray Enter keeps both versions";
    EXPECT_EQ(ReadBytes(path), std::string("\x01\x00\x06theirs", 9));
    EXPECT_TRUE(document->IsModified());

    const std::string elsewhere = folder.File("b.lst");
    // No leads on to the file dialog, so a path is scripted as well. The document then belongs to
    // the new path, and the old file keeps the other program's bytes.
    boxes.Answer(IDNO);
    dialogs.Answer(elsewhere);
    EXPECT_TRUE(docTemplate.SaveDocument(*document));
    EXPECT_EQ(ReadBytes(path), std::string("\x01\x00\x06theirs", 9));
    EXPECT_EQ(ReadBytes(elsewhere), std::string("\x01\x00\x04mine", 7));
    EXPECT_EQ(document->GetPathName(), elsewhere);

    changeOutside(elsewhere);
    document->SetModifiedFlag();
    // Clearing the record lets the counts below start from zero: one question for this save, and
    // still one after the save that follows.
    boxes.Clear();
    boxes.Answer(IDYES);
    EXPECT_TRUE(docTemplate.SaveDocument(*document));
    EXPECT_EQ(boxes.Ids().size(), 1u);
    EXPECT_EQ(ReadBytes(elsewhere), std::string("\x01\x00\x04mine", 7));
    EXPECT_TRUE(docTemplate.SaveDocument(*document)) << "saved now, so no question";
    EXPECT_EQ(boxes.Ids().size(), 1u);
}

// A save of an unmodified list has nothing of its own to write: it reads the other program's
// file, asking nothing, so a stray Return cannot put the old version back.
TEST_F(MdiFrameTest, SavingAnUnmodifiedListTakesTheOutsideChangeIn) {
    const std::string path = folder.File("a.lst");
    WriteBytes(path, std::string("\x01\x00\x04mine", 7));
    auto* document = static_cast<TestDocument*>(docTemplate.OpenDocumentFile(path));
    ASSERT_TRUE(document);
    WriteBytes(path + ".new", std::string("\x01\x00\x06theirs", 9));
    std::filesystem::rename(path + ".new", path);

    // Succeeds although nothing is written: the document now equals the file, which is what a save
    // promises.
    EXPECT_TRUE(docTemplate.SaveDocument(*document));
    EXPECT_TRUE(boxes.Ids().empty());
    EXPECT_EQ(ReadBytes(path), std::string("\x01\x00\x06theirs", 9));
    EXPECT_EQ(document->contents, "theirs");
    EXPECT_FALSE(document->IsModified());

    document->contents = "mine";
    document->SetModifiedFlag();
    // Taking the outside version in also made it the one to compare with, so the file no longer
    // counts as changed when this edit is written over it.
    EXPECT_TRUE(docTemplate.SaveDocument(*document)) << "the change was taken in, so no question";
    EXPECT_TRUE(boxes.Ids().empty());
    EXPECT_EQ(ReadBytes(path), std::string("\x01\x00\x04mine", 7));
}

// Each outside change is dealt with once: a touch is none, an unmodified list is read again, a
// modified one asks (No keeps it), a damaged file is told, a deleted one leaves the list modified.
TEST_F(MdiFrameTest, TheWatcherDealsOnceWithEachOutsideChange) {
    const std::string path = folder.File("a.lst");
    auto replace = [&](const std::string& bytes) {
        WriteBytes(path + ".new", bytes);
        std::filesystem::rename(path + ".new", path);
    };
    replace(std::string("\x01\x00\x03one", 6));
    auto* document = static_cast<TestDocument*>(docTemplate.OpenDocumentFile(path));
    ASSERT_TRUE(document);
    DocumentWatcher watcher(docTemplate);
    QStringList notes;
    QObject::connect(&watcher, &DocumentWatcher::StatusMessage, [&](const QString& text) { notes << text; });
    auto check = [&] {
        // The check is called directly, so the test does not wait for file system notices. The ids
        // returned are those of every box so far, which is why the expected lists grow from step
        // to step.
        watcher.CheckDocuments();
        return boxes.Ids();
    };

    // A null time sets both time stamps to now and leaves the bytes alone, so a changed date by
    // itself must not count as a change.
    utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
    EXPECT_TRUE(check().empty());
    replace(std::string("\x01\x00\x03two", 6));
    EXPECT_TRUE(check().empty());
    EXPECT_EQ(document->contents, "two");
    EXPECT_EQ(notes, QStringList{"a.lst reloaded"});

    document->contents = "mine";
    document->SetModifiedFlag();
    replace(std::string("\x01\x00\x05three", 8));
    boxes.Answer(IDNO);
    EXPECT_EQ(check(), std::vector<unsigned>{61745});
    // The second check finds the same outside version that was already answered with No. The list
    // keeps its one entry, and only another replacement asks again.
    EXPECT_EQ(check(), std::vector<unsigned>{61745}) << "asked once";
    EXPECT_EQ(boxes.Requests().back().defaultAnswer, IDNO) << "a stray Enter keeps the changes";
    EXPECT_EQ(document->contents, "mine");
    // The literal is split because the "f" of "four" is a hex digit and would otherwise join the
    // escape before it.
    replace(std::string("\x01\x00\x04" "four", 7));
    boxes.Answer(IDYES);
    EXPECT_EQ(check(), (std::vector<unsigned>{61745, 61745}));
    EXPECT_EQ(document->contents, "four");
    EXPECT_FALSE(document->IsModified());

    // These bytes do not form a document, so the reload fails and a box with 61747 tells of it,
    // the third in the record.
    replace("damaged");
    EXPECT_EQ(check(), (std::vector<unsigned>{61745, 61745, 61747}));
    EXPECT_EQ(check().size(), 3u) << "told once";

    document->contents = "five";
    std::filesystem::remove(path);
    check();
    // The test has not set the flag since the last reload; the check itself marks the document
    // modified, because its text now exists nowhere on disk.
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(notes.back(), "a.lst gone");
    // With the file gone there is nothing to overwrite, so this save asks nothing and creates it
    // again.
    EXPECT_TRUE(docTemplate.SaveDocument(*document));
    EXPECT_EQ(ReadBytes(path), std::string("\x01\x00\x04" "five", 7));
    notes.clear();
    EXPECT_EQ(check().size(), 3u);
    EXPECT_TRUE(notes.isEmpty()) << "our own save is no outside change";

    // Deleted, then brought back with the same bytes (a new file at the path): nothing to ask.
    std::filesystem::remove(path);
    check();
    EXPECT_TRUE(document->IsModified());
    replace(std::string("\x01\x00\x04" "five", 7));
    EXPECT_EQ(check().size(), 3u) << "no reload question";
    // The file holds the document's text once more, so the mark set when it vanished is taken
    // back.
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->contents, "five");
    EXPECT_TRUE(docTemplate.SaveDocument(*document)) << "the restored file is the one a save replaces";
    EXPECT_EQ(check().size(), 3u);
}

// A document kept as a folder of files, which counts the times it was asked to look at them.
class FolderDocument : public TestDocument {
public:
    // The path is a folder, which cannot be read as one file, so opening succeeds without reading.
    bool OnOpenDocument(const std::string&) override { return true; }
    // Names the folder itself and not the files in it, so changes to those files have to be
    // noticed through the folder.
    std::vector<std::string> WatchedPaths() const override { return {GetPathName()}; }
    bool TakeOutsideChanges() override {
        ++looks;
        return true;
    }
    int looks = 0;
};

// Every way another program changes a file in the folder brings the document to look, soon and
// without a call: a file written over in place as well as one renamed over it, added or removed.
TEST_F(MdiFrameTest, TheWatcherSeesEveryChangeInAWatchedFolder) {
    const std::filesystem::path tasks = folder.Path() / "tasks";
    std::filesystem::create_directory(tasks);
    WriteBytes((tasks / "a.ics").string(), "one");
    MultiDocTemplate folders("\nTasks\nTasks\nTask Folders\n\nTaskType\nTask Type",
                             [] { return std::make_unique<FolderDocument>(); },
                             [](Document&) { return new QMdiSubWindow; },
                             [](QMdiSubWindow&) { return ChildTargets{}; });
    // Made before any document is open, unlike in the previous test, so the watcher has to pick up
    // documents that are opened later.
    DocumentWatcher watcher(folders);
    auto* document = static_cast<FolderDocument*>(folders.OpenDocumentFile(tasks.string()));
    ASSERT_TRUE(document);
    // The order matters: the last step removes the file that the step before it added. The first
    // step appends to a file, which leaves the folder's list of names as it was, so watching for
    // names alone would miss it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"written in place", [&] { std::ofstream(tasks / "a.ics", std::ios::binary | std::ios::app) << "two"; }},
        {"renamed over", [&] {
             WriteBytes((tasks / ".a.new").string(), "three");
             std::filesystem::rename(tasks / ".a.new", tasks / "a.ics");
         }},
        {"added", [&] { WriteBytes((tasks / "b.ics").string(), "four"); }},
        {"removed", [&] { std::filesystem::remove(tasks / "b.ics"); }},
    };
    for (const auto& [what, change] : changes) {
        // The count is taken before the change and compared with "greater than", because one
        // change may bring several notices, as the temporary file and its renaming do. The wait
        // ends at the first look, or after ten seconds.
        const int before = document->looks;
        change();
        QElapsedTimer clock;
        clock.start();
        while (document->looks == before && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        EXPECT_GT(document->looks, before) << what;
    }
}

TEST_F(MdiFrameTest, ARecentFileThatFailsToOpenLeavesTheList) {
    // The file is never created, so opening it through the menu has to fail.
    recent.Add(folder.File("gone.lst"));
    frame.UpdateCommandUI();
    QAction* first = frame.CommandAction(frame_cmd::FileMruFirst);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(first->text().endsWith("gone.lst"));
    first->trigger();
    EXPECT_TRUE(recent.Paths().empty());
    EXPECT_TRUE(docTemplate.Documents().empty());
    frame.UpdateCommandUI();
    EXPECT_EQ(first->text(), "Recent File");
}

TEST_F(MdiFrameTest, RecentFilesJoinTheMenuInOrderAndEmptySlotsLeaveIt) {
    // Exit is added after the recent file slot, so the further slots have to be inserted in front
    // of it and not appended to the menu.
    QAction* exit = frameMenu->addAction("E&xit");
    auto slot = [this](unsigned n) { return frame.CommandAction(frame_cmd::FileMruFirst + n); };
    for (unsigned n = 1; n < 4; ++n) slot(n);  // the program makes every slot's action
    // The list puts the newest file first: adding c, b and a gives the order a, b, c, and the
    // fourth slot stays empty.
    for (const char* name : {"c.lst", "b.lst", "a.lst"}) recent.Add(folder.File(name));
    frame.UpdateCommandUI();
    EXPECT_EQ(frameMenu->actions(), (QList<QAction*>{slot(0), slot(1), slot(2), exit}));
    EXPECT_TRUE(slot(2)->text().endsWith("c.lst"));

    // Each removal moves the others up, so removing index 0 twice takes out a and b and leaves c
    // in the first slot.
    recent.Remove(0);
    recent.Remove(0);
    frame.UpdateCommandUI();
    // Not hidden but gone, so that a screen reader finds no empty entries.
    EXPECT_EQ(frameMenu->actions(), (QList<QAction*>{slot(0), exit}));
}

TEST_F(MdiFrameTest, DroppedFilesOpenOneAfterTheOther) {
    const std::string first = folder.File("first.lst"), second = folder.File("second.lst");
    for (const auto& path : {first, second}) WriteBytes(path, std::string("\x01\x00\x02\x00hi", 6));
    // The drag events below keep a pointer to this data and do not own it, so it is declared ahead
    // of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(first)), QUrl::fromLocalFile(QString::fromStdString(second))});
    // Only Move offered: refused, as the source could then delete the files.
    QDropEvent moveOnly(QPointF(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &moveOnly);
    EXPECT_FALSE(moveOnly.isAccepted());
    EXPECT_TRUE(docTemplate.Documents().empty());

    const Qt::DropActions offered = Qt::CopyAction | Qt::LinkAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(10, 10), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &enter);
    ASSERT_TRUE(enter.isAccepted());
    // With Copy not on offer and Shift proposing Move, Link is the choice left that lets the
    // source keep its files.
    QDragMoveEvent move(QPoint(12, 12), Qt::LinkAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&frame, &move);
    EXPECT_EQ(move.dropAction(), Qt::LinkAction);
    QDropEvent drop(QPointF(10, 10), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "never Move, whatever the source proposes";
    ASSERT_EQ(docTemplate.Documents().size(), 2u);
    EXPECT_EQ(docTemplate.Documents()[0]->GetPathName(), first);
    EXPECT_EQ(docTemplate.Documents()[1]->GetPathName(), second);
    // Files open in the order of the list, so the last one ends up active.
    EXPECT_EQ(frame.GetActiveDocument(), docTemplate.Documents()[1]);
}

TEST_F(MdiFrameTest, InContextHelpModeACommandNamesItsTopicInsteadOfRunning) {
    auto* document = static_cast<CountingDocument*>(docTemplate.OpenNewDocument());
    // The action's object name is what the frame reports as the help topic.
    frame.CommandAction(ID_BUMP)->setObjectName("ID_BUMP");
    std::vector<QString> topics;
    QObject::connect(&frame, &MdiFrame::HelpTopicRequested, [&](const QString& t) { topics.push_back(t); });
    frame.ContextHelp().Enter();
    frame.UpdateCommandUI();
    EXPECT_EQ(message->text(), "Select an object on which to get Help");
    // In help mode the trigger is spent on the topic: the document stays empty and the mode ends
    // by itself, so the same trigger below runs the command again.
    frame.CommandAction(ID_BUMP)->trigger();
    EXPECT_EQ(topics, std::vector<QString>{"ID_BUMP"});
    EXPECT_EQ(document->contents, "");
    EXPECT_FALSE(frame.ContextHelp().IsActive());
    frame.CommandAction(ID_BUMP)->trigger();
    EXPECT_EQ(document->contents, "x");
}

TEST_F(MdiFrameTest, ArrangeIconsLinesMinimizedWindowsUpAlongTheBottom) {
    frame.resize(800, 600);
    docTemplate.OpenNewDocument();
    docTemplate.OpenNewDocument();
    docTemplate.OpenNewDocument();
    const auto windows = frame.MdiArea().subWindowList();
    windows[0]->showMinimized();
    windows[2]->showMinimized();
    // Puts the icon out of line, so that finding it in the corner afterwards is the work of the
    // command.
    windows[0]->move(300, 10);
    frame.ExecuteCommand(frame_cmd::WindowArrange);
    const int bottom = frame.MdiArea().viewport()->height();
    // QRect's bottom is the last row inside the rectangle, hence one less than the height. The
    // second icon starts at the width of the first, directly beside it, and the open window
    // between them in the list takes no place in the row.
    EXPECT_EQ(windows[0]->geometry().bottomLeft(), QPoint(0, bottom - 1));
    EXPECT_EQ(windows[2]->geometry().bottomLeft(), QPoint(windows[0]->width(), bottom - 1));
    EXPECT_FALSE(windows[1]->isMinimized());
}

TEST_F(MdiFrameTest, TileAndCascadeLeaveMinimizedWindowsInSight) {
    frame.resize(800, 600);
    for (int i = 0; i < 4; ++i) docTemplate.OpenNewDocument();
    const auto windows = frame.MdiArea().subWindowList();
    windows[0]->showMinimized();
    windows[2]->showMinimized();
    for (unsigned command : {frame_cmd::WindowTileHorz, frame_cmd::WindowCascade}) {
        // An open window is made active before each command, so that the arrangement does not
        // begin from a minimized one.
        frame.MdiArea().setActiveSubWindow(windows[3]);
        frame.ExecuteCommand(command);
        for (QMdiSubWindow* icon : {windows[0], windows[2]}) {
            ASSERT_TRUE(icon->isMinimized());
            // Every open window is compared with every icon, four pairs for each command.
            for (QMdiSubWindow* open : {windows[1], windows[3]})
                EXPECT_FALSE(open->geometry().intersects(icon->geometry()))
                    << command << ": " << open->windowTitle().toStdString() << " covers "
                    << icon->windowTitle().toStdString();
        }
    }
    // Tiled once more because the loop ended with a cascade, and the height checked below is that
    // of a tile.
    frame.ExecuteCommand(frame_cmd::WindowTileHorz);
    EXPECT_GT(windows[1]->height(), 200) << "tiles share the room above the icons";
}

TEST_F(MdiFrameTest, F1OnAHighlightedMenuItemAsksForItsCommandsHelp) {
    QAction* recent = frame.CommandAction(frame_cmd::FileMruFirst);
    recent->setObjectName("ID_FILE_MRU_FILE1");
    QSignalSpy topics(&frame, &MdiFrame::HelpTopicRequested);
    frameMenu->popup(frame.mapToGlobal(QPoint(0, 0)));
    // The menu has to be on the screen before it can take the highlight and the key.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frameMenu));
    frameMenu->setActiveAction(recent);
    QTest::keyClick(frameMenu, Qt::Key_F1);
    ASSERT_EQ(topics.count(), 1);
    EXPECT_EQ(topics[0][0].toString(), "ID_FILE_MRU_FILE1");
    // Asking for help closes the menu, as choosing the entry would.
    EXPECT_FALSE(frameMenu->isVisible());
}

TEST(MdiFrameMenuBar, ARightJustifiedMenuStandsAtTheRightEndOfTheBar) {
    MdiFrame frame;
    auto* file = new QMenu("&File", &frame);
    auto* help = new QMenu("&Help", &frame);
    // The property is set before SetMenus, so it is already there when the bar is put together.
    help->setProperty(MdiFrame::kRightJustifiedMenu, true);
    frame.SetMenus({file, help}, {file, help}, nullptr);
    frame.resize(600, 300);
    frame.show();
    // Lets the bar finish its layout, since the positions read below come from it.
    QCoreApplication::processEvents();

    QMenuBar* bar = frame.menuBar();
    EXPECT_LT(bar->actionGeometry(file->menuAction()).right(), bar->width() / 2);
    EXPECT_GT(bar->actionGeometry(help->menuAction()).left(), bar->width() / 2);
    // Twenty pixels are allowed for the margins a style may leave at the end of the bar.
    EXPECT_GE(bar->actionGeometry(help->menuAction()).right(), bar->width() - 20);
}
