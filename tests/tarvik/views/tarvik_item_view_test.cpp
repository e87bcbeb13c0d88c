// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/tarvik_item_view.h"

#include "list_fixture.h"
#include "tarvik/model/update_one_item_hint.h"
#include "tarvik/resources/resource_ids.h"

#include "platform/core/beep.h"
#include "platform/core/message_box.h"
#include "platform/core/resource_probe.h"
#include "platform/qt/control_access.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Records the notices a view receives: whether it was the one-item notice, and the sender.
struct NoticeRecorder : platform::View {
    struct Notice {
        bool oneItem;
        long lHint;
        platform::View* sender;
    };
    std::vector<Notice> notices;
    void OnUpdate(platform::View* sender, long lHint, platform::Object* pHint) override {
        // dynamic_cast gives null for a null hint as well as for a hint of another type, so a
        // plain notice is recorded with oneItem false.
        notices.push_back({dynamic_cast<CUpdateOneItemHint*>(pHint) != nullptr, lHint, sender});
    }
};

// The view and the recorder watch the same document, so a test can edit through the form and then
// check the stored item, the notices sent and the message boxes raised.
class ItemViewTest : public testing::Test {
protected:
    void SetUp() override {
        // Sorted by task, the item being edited first.
        edited = list.Add("", MakeDate(5, 7, 1994), PRIORITY_IMPORTANT);
        list.Add("b");
        list.Add("ca");
        list.Add("cc");
        list.doc.m_nSortKey = SORT_BY_TASK;
        // The four tasks were added in sorted order already, so turning sorting on here leaves the
        // edited item at index 0.
        list.doc.m_bAutoSort = 1;
        view = std::make_unique<CTarvikItemView>(list.doc);
        list.doc.AddView(&recorder);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // Called on the view directly, this loads the current item into the form without going
        // through the document, so the recorder starts each test empty.
        view->OnUpdate(nullptr, 0, nullptr);
    }
    // The recorder is destroyed before the list, so the document must let go of it first or it
    // would keep a dangling pointer.
    void TearDown() override { list.doc.RemoveView(&recorder); }

    QWidget* Control(int id) const { return platform::FindControl(view->Form(), id); }
    QString Text(int id) const { return platform::GetControlText(Control(id)); }

    // Declared first so that it is destroyed last: the view is built on list.doc and must not
    // outlive it.
    ListFixture list;
    CTarvikItem* edited = nullptr;
    NoticeRecorder recorder;
    std::unique_ptr<CTarvikItemView> view;
    platform::ScriptedMessageBoxes boxes;
};
}  // namespace

TEST_F(ItemViewTest, FormShowsTheCurrentItem) {
    // The rows are "", b, ca, cc, so index 2 is "ca". It was added with a task alone, so the date
    // and priority expected below are the ones the fixture fills in.
    list.doc.SetCurrentIndex(2);
    list.doc.NotifyCurrentItem();
    EXPECT_EQ(Text(IDC_TASK), "ca");
    EXPECT_EQ(Text(IDC_MONTH), "5");
    EXPECT_EQ(Text(IDC_DAY), "7");
    EXPECT_EQ(Text(IDC_YEAR), "1994");
    EXPECT_EQ(platform::GetButtonCheck(Control(IDC_IMPORTANT)), 1);
    // Filling the controls from an item must not be taken for the user's typing, or merely moving
    // through the list would mark it as changed.
    EXPECT_FALSE(list.doc.IsModified());
}

TEST_F(ItemViewTest, TypingATaskMovesTheItemAfterEveryCharacter) {
    QWidget* task = Control(IDC_TASK);
    task->setFocus();
    QTest::keyClick(task, Qt::Key_C);
    EXPECT_EQ(edited->m_strTask, "c");
    EXPECT_TRUE(list.doc.IsModified());
    EXPECT_EQ(list.doc.GetCurrentIndex(), 1);  // b, c, ca, cc
    // One character gives two notices: first the one-item notice for the edit, then a general one
    // for the new order, sent by the view itself.
    ASSERT_EQ(recorder.notices.size(), 2u);
    EXPECT_TRUE(recorder.notices[0].oneItem);
    EXPECT_EQ(recorder.notices[0].lHint, 1);
    EXPECT_FALSE(recorder.notices[1].oneItem);
    EXPECT_EQ(recorder.notices[1].sender, view.get());

    QTest::keyClick(task, Qt::Key_B);
    EXPECT_EQ(edited->m_strTask, "cb");
    // "cb" sorts after "ca" and before "cc", so the item moves from 1 to 2 and the current index
    // follows it. Otherwise the next key would edit a different item.
    EXPECT_EQ(list.doc.GetCurrentIndex(), 2);  // b, ca, cb, cc
    EXPECT_EQ(list.doc.GetShownItem(2), edited);
    EXPECT_EQ(recorder.notices.size(), 4u);
    EXPECT_EQ(Text(IDC_TASK), "cb");
}

TEST_F(ItemViewTest, ANoteChangeNeverResorts) {
    QTest::keyClicks(Control(IDC_NOTE), "zz");
    EXPECT_EQ(edited->m_strNote, "zz");
    EXPECT_EQ(list.doc.GetCurrentIndex(), 0);
    for (const auto& notice : recorder.notices) EXPECT_TRUE(notice.oneItem);
    // Two characters give two notices, where the same typing in the task field would give four.
    // The note is not the sort key, so no general notice follows.
    EXPECT_EQ(recorder.notices.size(), 2u);
}

TEST_F(ItemViewTest, AMonthOfThirteenIsRefusedAndTheStoredMonthComesBack) {
    auto* month = qobject_cast<QLineEdit*>(Control(IDC_MONTH));
    ASSERT_NE(month, nullptr);
    month->setFocus();
    // With the 5 selected, the first digit replaces it instead of being added to it.
    month->selectAll();
    QTest::keyClick(month, Qt::Key_1);
    EXPECT_EQ(DateMonth(edited->m_date), 1);
    EXPECT_TRUE(boxes.Ids().empty());
    QTest::keyClick(month, Qt::Key_3);
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{4});
    // The text goes back to the last month stored, the 1 accepted a moment ago, and not to the 5
    // the test began with.
    EXPECT_EQ(month->text(), "1");
    EXPECT_EQ(DateMonth(edited->m_date), 1);
    EXPECT_EQ(QApplication::focusWidget(), month);
}

// The priority group is one tab stop at its checked button, which moves with the check; with no
// priority it has no tab stop, as the form's template gives the buttons none of their own.
TEST_F(ItemViewTest, TabReachesTheCheckedPriorityBetweenDateAndTask) {
    auto walk = [&] {
        Control(IDC_MONTH)->setFocus();
        std::vector<int> visited;
        // Seven steps are one more than the six stops of a form with a priority, so the last entry
        // shows that Tab wraps round to the month.
        for (int n = 0; n < 7; ++n) {
            visited.push_back(platform::ControlId(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return visited;
    };
    EXPECT_EQ(walk(), (std::vector<int>{IDC_MONTH, IDC_DAY, IDC_YEAR, IDC_IMPORTANT, IDC_TASK, IDC_NOTE, IDC_MONTH}));
    QTest::mouseClick(Control(IDC_OPTIONAL), Qt::LeftButton);
    EXPECT_EQ(walk()[3], IDC_OPTIONAL);

    // Writing to the item directly sends no notice, so the view is updated by hand. The group then
    // drops out, leaving five stops, and the walk ends on the day.
    edited->m_nPriority = PRIORITY_NONE;
    view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(walk(), (std::vector<int>{IDC_MONTH, IDC_DAY, IDC_YEAR, IDC_TASK, IDC_NOTE, IDC_MONTH, IDC_DAY}));
}

TEST_F(ItemViewTest, ATaskOverFiftyCharactersIsRefused) {
    // Set behind the form's back, the 50 characters are exactly at the limit and leave the
    // document unmodified, so the last check concerns the refused key alone.
    edited->m_strTask = std::string(50, 'x');
    view->OnUpdate(nullptr, 0, nullptr);
    QWidget* task = Control(IDC_TASK);
    // The caret goes to the end so that the y would become character 51.
    QTest::keyClick(task, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(task, Qt::Key_Y);
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{61716});
    EXPECT_EQ(boxes.Requests().at(0).text, "Please enter no more than 50 characters.");
    EXPECT_EQ(Text(IDC_TASK), QString(50, 'x'));
    EXPECT_FALSE(list.doc.IsModified());
}

TEST_F(ItemViewTest, ClickingTheCheckedPriorityChangesNothing) {
    QTest::mouseClick(Control(IDC_IMPORTANT), Qt::LeftButton);
    EXPECT_EQ(edited->m_nPriority, PRIORITY_IMPORTANT);
    EXPECT_EQ(platform::GetButtonCheck(Control(IDC_IMPORTANT)), 1);
    EXPECT_FALSE(list.doc.IsModified());
    // The button is already checked, so the click must not store the priority again: that would
    // mark the list as changed and notify the views for nothing.
    EXPECT_TRUE(recorder.notices.empty());

    QTest::mouseClick(Control(IDC_URGENT), Qt::LeftButton);
    EXPECT_EQ(edited->m_nPriority, PRIORITY_URGENT);
    EXPECT_TRUE(list.doc.IsModified());
}

TEST_F(ItemViewTest, ACharacterOutsideTheCodePageIsRefusedWithABeep) {
    platform::CountingBeeps beeps;
    QWidget* task = Control(IDC_TASK);
    // The event is built by hand because the character has no key code of its own; the form sees
    // it only as the event's text.
    QKeyEvent snowman(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x2603)));
    QApplication::sendEvent(task, &snowman);
    EXPECT_EQ(beeps.Count(), 1);
    EXPECT_EQ(Text(IDC_TASK), "");
    EXPECT_EQ(edited->m_strTask, "");
    EXPECT_FALSE(list.doc.IsModified());

    // A character the code page has is stored as its byte.
    QKeyEvent eacute(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(task, &eacute);
    // One byte is expected; UTF-8 would have stored two, C3 A9.
    EXPECT_EQ(edited->m_strTask, "\xE9");
}

TEST(ItemViewEmptyList, EditsAreDroppedWhenThereIsNoCurrentItem) {
    ListFixture list;
    platform::ScriptedMessageBoxes boxes;
    CTarvikItemView view(list.doc);
    view.OnUpdate(nullptr, 0, nullptr);
    QTest::keyClicks(platform::FindControl(view.Form(), IDC_TASK), "abc");
    // The typed text stays in the control although there is no item to hold it, and the document
    // stays unmodified.
    EXPECT_EQ(platform::GetControlText(platform::FindControl(view.Form(), IDC_TASK)), "abc");
    EXPECT_FALSE(list.doc.IsModified());
}

TEST_F(ItemViewTest, TheFormKeepsItsSizeAndScrollsInASmallerPane) {
    const QSize form = view->Form().size();
    view->resize(form.width() / 2, form.height() / 2);
    // Lets the resize take effect before the scroll ranges are read.
    QApplication::processEvents();
    EXPECT_EQ(view->Form().size(), form);
    // A maximum above zero means that part of the form lies outside the pane, so it scrolls
    // instead of shrinking.
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ItemViewTest, LowResourcesWarnOnEveryChangeButTheChangeIsStored) {
    platform::ScriptedResourceProbe probe({1024, 100, 100, 100});
    QWidget* note = Control(IDC_NOTE);
    QTest::keyClicks(note, "ab");
    // Two characters bring two warnings, one for each change, and neither stops the text from
    // being stored.
    EXPECT_EQ(boxes.Ids(), (std::vector<unsigned>{1033, 1033}));
    EXPECT_EQ(edited->m_strNote, "ab");
    EXPECT_TRUE(list.doc.IsModified());
}

TEST_F(ItemViewTest, TypingInTheMiddleOfTheNoteKeepsTheCaretWhereItIs) {
    edited->m_strNote = "hello world";
    view->OnUpdate(nullptr, 0, nullptr);
    auto* note = qobject_cast<QPlainTextEdit*>(Control(IDC_NOTE));
    ASSERT_NE(note, nullptr);
    QTextCursor cursor = note->textCursor();
    cursor.setPosition(5);
    // textCursor() returns a copy, so the moved cursor has to be set back on the control to take
    // effect.
    note->setTextCursor(cursor);
    QTest::keyClick(note, Qt::Key_X);
    EXPECT_EQ(edited->m_strNote, "hellox world");
    // The caret moves from 5 to 6, just past the x. If the notice that follows the edit made the
    // view load the whole text again, the caret would jump to the start.
    EXPECT_EQ(note->textCursor().position(), 6);
}

TEST_F(ItemViewTest, ChangingAnotherFieldLeavesTheNoteBytesAlone) {
    edited->m_strNote = "from a hand-made list\nwith a bare line feed";
    view->OnUpdate(nullptr, 0, nullptr);
    QTest::mouseClick(Control(IDC_URGENT), Qt::LeftButton);
    EXPECT_EQ(edited->m_nPriority, PRIORITY_URGENT);
    // Only the priority may be written. Storing every field from its control would pass the note
    // through the text box, which could change its line ends.
    EXPECT_EQ(edited->m_strNote, "from a hand-made list\nwith a bare line feed");
}
