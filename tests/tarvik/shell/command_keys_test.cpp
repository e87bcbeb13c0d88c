// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Every key of the accelerator table, pressed in the item form's Task field and in the list, with
// its command available and greyed: an available command runs, a greyed one changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>

#include "platform/core/message_box.h"
#include "platform/core/string_table.h"
#include "platform/qt/doc_template.h"
#include "tarvik/model/app_settings.h"
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/accelerators.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/list_window.h"
#include "tarvik/shell/main_frame.h"
#include "tarvik/views/splitter_frame.h"
#include "tarvik/views/tarvik_item_view.h"
#include "tarvik/views/tarvik_list_view.h"
#include "tests/platform/qt/scripted_file_dialogs.h"
#include "tests/tarvik/shell/dialog_driver.h"

namespace {

// The application's commands that the keys reach, available or not as the test says.
class ProbeApp : public platform::CommandTarget {
public:
    bool enabled = false;

protected:
    const platform::CommandMap* GetCommandMap() const override {
        using M = platform::CommandsOf<ProbeApp>;
        static const platform::CommandMap map{
            M::Command<&ProbeApp::Run>(ID_FILE_NEW),      M::Update<&ProbeApp::OnUpdate>(ID_FILE_NEW),
            M::Command<&ProbeApp::Run>(ID_FILE_OPEN),     M::Update<&ProbeApp::OnUpdate>(ID_FILE_OPEN),
            M::Command<&ProbeApp::Run>(ID_HELP),          M::Update<&ProbeApp::OnUpdate>(ID_HELP),
            M::Command<&ProbeApp::Run>(ID_CONTEXT_HELP),  M::Update<&ProbeApp::OnUpdate>(ID_CONTEXT_HELP),
        };
        return &map;
    }

private:
    void Run() {}
    void OnUpdate(platform::CmdUI& ui) { ui.Enable(enabled); }
};

// Counts the presses of one key (not of its modifiers) that reach a widget. Which keys an edit field takes for itself depends on
// the platform's key scheme (Ctrl+D deletes a character under X11), so the test asks whether the
// key arrived at all.
class KeyPressCounter : public QObject {
public:
    KeyPressCounter(QWidget* widget, int key) : m_key(key) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == m_key) ++count;
        return false;
    }

private:
    int m_key;
};

// Cancels whatever dialog a command opens (the print dialog), so that the key's press returns.
class DialogCanceller {
public:
    DialogCanceller() {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

bool IsClipboardCommand(unsigned id) {
    return id == ID_EDIT_COPY || id == ID_EDIT_CUT || id == ID_EDIT_PASTE || id == ID_EDIT_UNDO;
}

QKeySequence KeyOf(const tarvik::Accelerator& accelerator) {
    return QKeySequence::fromString(QString::fromStdString(tarvik::KeyText(accelerator.key)));
}

class CommandKeysTest : public testing::Test {
protected:
    CommandKeysTest()
        : docTemplate(platform::LoadString(IDR_TARVIKTYPE), [] { return std::make_unique<CTarvikDoc>(); },
                      [](platform::Document& d) { return tarvik::CreateListWindow(static_cast<CTarvikDoc&>(d)); },
                      tarvik::ListWindowTargets) {
        AppSettings().m_bConfirmDelete = 0;
    }
    ~CommandKeysTest() override { AppSettings() = {}; }

    // A main window with one list of `items` items, each with the task "abcdef".
    void Open(int items, bool appCommandsEnabled) {
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->LoadFrame());
        frame->SetDocTemplate(&docTemplate);
        frame->SetApplicationTarget(&app);
        app.enabled = appCommandsEnabled;
        doc = static_cast<CTarvikDoc*>(docTemplate.OpenNewDocument());
        ASSERT_TRUE(doc);
        while (doc->m_allItems.size() < static_cast<size_t>(items)) doc->m_allItems.push_back(std::make_unique<CTarvikItem>());
        doc->m_shownItems.clear();
        for (auto& item : doc->m_allItems) {
            item->m_strTask = "abcdef";
            doc->m_shownItems.push_back(item.get());
        }
        doc->m_nCurrent = 0;
        doc->UpdateAllViews(nullptr);
        doc->SetModifiedFlag(false);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        window = static_cast<CSplitterFrame*>(frame->MDIGetActive());
        task = Control<QPlainTextEdit>(window->ItemView()->Form(), IDC_TASK);
        ASSERT_TRUE(task);
    }
    void FocusTaskAtHome() {
        task->setFocus();
        task->moveCursor(QTextCursor::Start);
    }
    void Close() {
        for (platform::Document* open : docTemplate.Documents()) open->SetModifiedFlag(false);
        docTemplate.CloseAllDocuments();
        frame.reset();
    }

    platform::ScriptedMessageBoxes boxes;
    ScriptedFileDialogs fileDialogs;  // Save of an untitled list asks for a name: cancelled
    ProbeApp app;
    platform::MultiDocTemplate docTemplate;
    std::unique_ptr<CMainFrame> frame;
    CTarvikDoc* doc = nullptr;
    CSplitterFrame* window = nullptr;
    QPlainTextEdit* task = nullptr;
};

}  // namespace

TEST_F(CommandKeysTest, AGreyedCommandsKeyChangesNothingInTheTaskFieldOrTheList) {
    std::set<unsigned> seenGreyed, seenAvailable;
    for (const bool available : {false, true}) {
        for (const auto& accelerator : tarvik::AcceleratorTable()) {
            if (IsClipboardCommand(accelerator.command)) continue;
            for (const bool inList : {false, true}) {
                const std::string where = tarvik::KeyText(accelerator.key) + (inList ? " in the list" : " in the task");
                // One item greys Delete Item; two make it available.
                Open(available ? 2 : 1, available);
                frame->UpdateCommandUI();
                QAction* action = frame->CommandAction(accelerator.command);
                const bool enabled = action->isEnabled();
                (enabled ? seenAvailable : seenGreyed).insert(accelerator.command);
                int triggered = 0;
                QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
                FocusTaskAtHome();
                if (inList) window->ListView()->setFocus();
                QWidget* focus = QApplication::focusWidget();
                const size_t items = doc->m_allItems.size();
                const QKeySequence key = KeyOf(accelerator);
                const KeyPressCounter arrived(focus, key[0].key());
                const DialogCanceller cancel;
                QTest::keyClick(focus, key[0].key(), key[0].keyboardModifiers());

                EXPECT_EQ(triggered, enabled ? 1 : 0) << where;
                EXPECT_EQ(arrived.count, 0) << where;
                if (!enabled) {
                    EXPECT_EQ(task->toPlainText(), "abcdef") << where;
                    EXPECT_EQ(task->textCursor().position(), 0) << where;
                    EXPECT_FALSE(doc->IsModified()) << where;
                    EXPECT_EQ(doc->m_allItems.size(), items) << where;
                    EXPECT_EQ(QApplication::focusWidget(), focus) << where;
                }
                Close();
            }
        }
    }
    // Both states of every key that a list window can grey.
    for (unsigned id : {ID_EDIT_DELETE_ITEM, ID_FILE_NEW, ID_FILE_OPEN, ID_HELP, ID_CONTEXT_HELP}) {
        EXPECT_TRUE(seenGreyed.count(id)) << id;
        EXPECT_TRUE(seenAvailable.count(id)) << id;
    }
}

// A key typed before the loop next goes idle, where the commands' states are brought up to date,
// finds its command available or greyed as it is now, not as the last update left it.
TEST_F(CommandKeysTest, AKeyTypedAheadFindsItsCommandAsItIsNow) {
    const auto& table = tarvik::AcceleratorTable();
    const auto newList = std::find_if(table.begin(), table.end(), [](const auto& a) { return a.command == ID_FILE_NEW; });
    ASSERT_NE(newList, table.end());
    const QKeySequence key = KeyOf(*newList);
    for (const bool availableNow : {true, false}) {
        Open(1, !availableNow);
        frame->UpdateCommandUI();
        app.enabled = availableNow;
        int triggered = 0;
        QObject::connect(frame->CommandAction(ID_FILE_NEW), &QAction::triggered, [&triggered] { ++triggered; });
        FocusTaskAtHome();
        QTest::keyClick(task, key[0].key(), key[0].keyboardModifiers());
        EXPECT_EQ(triggered, availableNow ? 1 : 0) << (availableNow ? "available now" : "greyed now");
        EXPECT_EQ(task->toPlainText(), "abcdef");
        Close();
    }
}

// The clipboard and undo keys have no command of the program's: they edit the field.
TEST_F(CommandKeysTest, ClipboardAndUndoKeysReachTheTaskField) {
    Open(1, true);
    FocusTaskAtHome();
    task->selectAll();
    QTest::keyClick(task, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(task->toPlainText(), "");
    QTest::keyClick(task, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(task->toPlainText(), "abcdef");
    task->selectAll();
    QTest::keyClick(task, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(task->toPlainText(), "");
    Close();
}

// In the list, both undo keys take back the list's last change; in a field they stay the field's.
TEST_F(CommandKeysTest, UndoKeysUndoTheListInTheListAndTheTypingInAField) {
    Open(3, true);
    int triggered = 0;
    QObject::connect(frame->CommandAction(ID_EDIT_UNDO), &QAction::triggered, [&triggered] { ++triggered; });
    window->ListView()->setFocus();
    QTest::keyClick(window->ListView(), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(window->ListView(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(doc->m_allItems.size(), 1u);
    QTest::keyClick(window->ListView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->m_allItems.size(), 2u);
    QTest::keyClick(window->ListView(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(doc->m_allItems.size(), 3u);
    EXPECT_EQ(triggered, 2);
    frame->UpdateCommandUI();
    EXPECT_FALSE(frame->CommandAction(ID_EDIT_UNDO)->isEnabled());

    FocusTaskAtHome();
    QTest::keyClicks(task, "x");
    ASSERT_EQ(task->toPlainText(), "xabcdef");
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Z, Qt::ControlModifier}, std::pair{Qt::Key_Backspace, Qt::AltModifier}}) {
        QTest::keyClicks(task, "y");
        QTest::keyClick(task, key, modifiers);
    }
    EXPECT_EQ(triggered, 2);
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->CommandAction(ID_EDIT_UNDO)->isEnabled());
    window->ListView()->setFocus();
    QTest::keyClick(window->ListView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(task->toPlainText(), "abcdef");
    EXPECT_EQ(doc->GetCurrentItem()->m_strTask, "abcdef");
    Close();
}
