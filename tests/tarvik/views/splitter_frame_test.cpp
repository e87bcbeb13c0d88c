// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/splitter_frame.h"

#include "list_fixture.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/views/tarvik_item_view.h"
#include "tarvik/views/tarvik_list_view.h"

#include "tarvik/resources/resource_ids.h"

#include "platform/core/message_box.h"
#include "platform/qt/control_access.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/doc_template.h"
#include "tests/support/failing_allocation.h"

#include <QAction>
#include <QMdiArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The keys of the frame's commands, as the main window binds them.
void BindKeys(CSplitterFrame& frame) {
    // Both Alt arrows carry the same command, so either one toggles the view whatever its
    // direction.
    const std::pair<QKeySequence, unsigned> keys[] = {
        {QKeySequence(Qt::ALT | Qt::Key_Left), ID_VIEW_SWITCH_VIEW},
        {QKeySequence(Qt::ALT | Qt::Key_Right), ID_VIEW_SWITCH_VIEW},
        {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
    };
    for (const auto& [key, command] : keys) {
        auto* action = new QAction(&frame);
        action->setShortcut(key);
        // The frames share a window and bind the same keys. Limiting each shortcut to the frame
        // that holds the focus keeps them from being ambiguous.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The command is copied into the lambda, which outlives the loop. The frame is captured by
        // reference; as the action's parent and the connection's context it outlives the
        // connection.
        QObject::connect(action, &QAction::triggered, &frame, [&frame, command = command] { frame.OnCommand(command); });
        frame.addAction(action);
    }
}

// Asks the frame for a command's state through a fresh CmdUI. A text that was never set reads "?"
// and an unset enabled state reads false, so a handler that sets nothing fails the comparison.
std::pair<std::string, bool> MenuState(CSplitterFrame& frame, unsigned id) {
    platform::CmdUI ui(id);
    EXPECT_TRUE(frame.OnUpdateCommand(ui));
    return {ui.Text().value_or("?"), ui.Enabled().value_or(false)};
}

class SplitterFrameTest : public testing::Test {
protected:
    void SetUp() override {
        area.resize(1000, 700);
        for (CSplitterFrame* frame : {first, second}) {
            area.addSubWindow(frame);
            BindKeys(*frame);
            frame->show();
        }
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    // Keys go to the widget that has the focus, as from a real keyboard, so a test also depends on
    // where the previous step left the focus. The frame gets them only when nothing has it.
    void Press(CSplitterFrame* frame, QKeyCombination key) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame, key.key(),
                        key.keyboardModifiers());
    }

    // The order of these members matters. The area takes ownership of the frames in SetUp and is
    // destroyed before the list, so the frames go while their document is still alive.
    ListFixture list;
    // The comma expression runs AddMany as part of member initialisation; the value itself is of
    // no interest.
    const bool filled = (list.AddMany(5), true);  // before the frames read the document
    platform::ScriptedMessageBoxes boxes;
    QMdiArea area;
    CSplitterFrame* first = new CSplitterFrame(list.doc);
    CSplitterFrame* second = new CSplitterFrame(list.doc);
};
}  // namespace

// Widths are 200 * x / 4 and heights 220 * y / 8, rounded down: 3300 / 8 gives 412. With units of
// 400 and 300 the products wrap at 65536, so 80000 becomes 14464 and the width 3616, while 66000
// becomes 464 and the height 58.
TEST(SplitterFrameGeometry, ItemPaneIsTwoHundredByTwoHundredTwentyDialogUnits) {
    EXPECT_EQ(CSplitterFrame::ItemPaneSize(8, 16), QSize(400, 440));
    EXPECT_EQ(CSplitterFrame::ItemPaneSize(7, 15), QSize(350, 412));
    // The arithmetic is 16-bit unsigned, multiplication first.
    EXPECT_EQ(CSplitterFrame::ItemPaneSize(400, 300), QSize((80000 & 0xFFFF) / 4, (66000 & 0xFFFF) / 8));
}

TEST_F(SplitterFrameTest, EachFrameHasItsOwnPairOfViewsOnTheDocument) {
    EXPECT_NE(first->ItemView(), second->ItemView());
    EXPECT_NE(first->ListView(), second->ListView());
    EXPECT_EQ(first->ItemView()->GetDocument(), &list.doc);
    EXPECT_EQ(first->Splitter()->widget(0), first->ItemView());
    EXPECT_EQ(first->Splitter()->widget(1), first->ListView());
    // Two frames with two views each, all registered with the one document.
    EXPECT_EQ(list.doc.GetViews().size(), 4u);
    // Both views have read the document: the form shows the current item.
    EXPECT_EQ(platform::GetControlText(platform::FindControl(second->ItemView()->Form(), IDC_TASK)), QString("Task 0"));
}

TEST_F(SplitterFrameTest, SwitchViewByAltArrowsWithMenuAndPaneTexts) {
    area.setActiveSubWindow(first);
    first->SetActiveView(first->ItemView());
    EXPECT_EQ(MenuState(*first, ID_VIEW_SWITCH_VIEW), (std::pair<std::string, bool>{"To List &View\tAlt+RArrow", true}));
    EXPECT_EQ(MenuState(*first, ID_INDICATOR_VIEW), (std::pair<std::string, bool>{"ITEM", true}));

    // The left arrow leaves the item view although the menu text shows the right one, because both
    // keys toggle.
    Press(first, Qt::ALT | Qt::Key_Left);
    EXPECT_EQ(first->GetActiveView(), first->ListView());
    EXPECT_TRUE(first->ListView()->hasFocus());
    EXPECT_EQ(MenuState(*first, ID_VIEW_SWITCH_VIEW), (std::pair<std::string, bool>{"To Item &View\tAlt+LArrow", true}));
    EXPECT_EQ(MenuState(*first, ID_INDICATOR_VIEW), (std::pair<std::string, bool>{"LIST", true}));

    Press(first, Qt::ALT | Qt::Key_Right);
    EXPECT_EQ(first->GetActiveView(), first->ItemView());
    // The keyboard lands in the form's first field, so typing goes on at once.
    EXPECT_EQ(platform::ControlId(QApplication::focusWidget()), IDC_MONTH);
    Press(first, Qt::ALT | Qt::Key_Right);
    EXPECT_EQ(first->GetActiveView(), first->ListView());
}

// With two panes each step here wraps round: next from the list, the last pane, leads to the item
// pane, and previous from there leads back to the list.
TEST_F(SplitterFrameTest, NextAndPreviousPaneMoveTheActivation) {
    area.setActiveSubWindow(first);
    first->SetActiveView(first->ListView());
    Press(first, QKeyCombination(Qt::Key_F6));
    EXPECT_EQ(first->GetActiveView(), first->ItemView());
    Press(first, Qt::SHIFT | Qt::Key_F6);
    EXPECT_EQ(first->GetActiveView(), first->ListView());
}

// Both frames start on the item view, so a switch that reached the other frame through the shared
// document would show in the last line.
TEST_F(SplitterFrameTest, TwoFramesOnOneDocumentSwitchIndependently) {
    area.setActiveSubWindow(second);
    second->SetActiveView(second->ItemView());
    area.setActiveSubWindow(first);
    first->SetActiveView(first->ItemView());
    Press(first, Qt::ALT | Qt::Key_Left);
    EXPECT_EQ(first->GetActiveView(), first->ListView());
    EXPECT_EQ(second->GetActiveView(), second->ItemView());
}

TEST_F(SplitterFrameTest, TabKeepsTheKeyboardInsideTheActivePane) {
    area.setActiveSubWindow(first);
    first->SetActiveView(first->ItemView());
    platform::FindControl(first->ItemView()->Form(), IDC_NOTE)->setFocus();
    // The form's tab stops in a ring: the note leads back to the month, and back again.
    Press(first, QKeyCombination(Qt::Key_Tab));
    EXPECT_EQ(platform::ControlId(QApplication::focusWidget()), IDC_MONTH);
    Press(first, QKeyCombination(Qt::Key_Backtab));
    EXPECT_EQ(platform::ControlId(QApplication::focusWidget()), IDC_NOTE);
    EXPECT_EQ(first->GetActiveView(), first->ItemView());

    first->SetActiveView(first->ListView());
    // The list is the only tab stop of its pane, so Tab and Backtab have nowhere else to go and
    // the focus stays on it.
    Press(first, QKeyCombination(Qt::Key_Tab));
    Press(first, QKeyCombination(Qt::Key_Backtab));
    EXPECT_EQ(QApplication::focusWidget(), first->ListView());
    EXPECT_EQ(first->GetActiveView(), first->ListView());
}

TEST(SplitterFrameNoActiveView, SwitchViewIsDisabledAndReadsSwitchView) {
    ListFixture list;
    CSplitterFrame frame(list.doc);
    EXPECT_EQ(frame.GetActiveView(), nullptr);
    EXPECT_EQ(MenuState(frame, ID_VIEW_SWITCH_VIEW), (std::pair<std::string, bool>{"Switch View", false}));
    EXPECT_EQ(MenuState(frame, ID_INDICATOR_VIEW), (std::pair<std::string, bool>{"VIEW", false}));
    // Called directly, past the disabled menu state: without an active view there is nothing to
    // switch from, and the call must do nothing.
    frame.OnSwitchView();
    EXPECT_EQ(frame.GetActiveView(), nullptr);
}

// Out of memory while an update handler runs abandons that update; nothing escapes to the idle loop.
TEST_F(SplitterFrameTest, UpdatesThatRunOutOfMemoryAreAbandoned) {
    // An active view is needed for the complete run at the end of each loop to report the command
    // as enabled.
    first->SetActiveView(first->ItemView());
    // Called through a local: GCC 12's -fsanitize=vptr checks the fixture's "this" at a wrong
    // address when this->first is read inside EXPECT_NO_THROW for a member pointer call.
    CSplitterFrame* const frame = first;
    using Handler = void (CSplitterFrame::*)(platform::CmdUI&);
    for (const auto& [handler, id] : {std::pair<Handler, unsigned>{&CSplitterFrame::OnUpdateSwitchView, ID_VIEW_SWITCH_VIEW},
                                      std::pair<Handler, unsigned>{&CSplitterFrame::OnUpdateViewIndicator, ID_INDICATOR_VIEW}}) {
        // Fails the first allocation of the handler, then the second, and so on, until a run
        // finishes before reaching the failing one. That covers each point where memory can run
        // out, without knowing how many there are.
        for (long failing = 1;; ++failing) {
            // A new object for each run, so that no state is left from the last one, and built
            // before the failure is armed, so that only the handler meets it.
            platform::CmdUI ui(id);
            test_support::FailAllocation(failing);
            EXPECT_NO_THROW((frame->*handler)(ui)) << id << " " << failing;
            // Ends the failures before the checks below, which may allocate themselves.
            const bool failureUnused = test_support::StopFailingAllocations();
            // An abandoned update leaves text and enabled state both set or both unset, never one
            // without the other.
            EXPECT_EQ(ui.Text().has_value(), ui.Enabled().has_value()) << id << " " << failing;
            if (failureUnused) {
                EXPECT_TRUE(ui.Enabled().value_or(false)) << id;
                break;
            }
        }
    }
}

TEST_F(SplitterFrameTest, SplitMovesTheDividerWithArrowsAndEnterKeepsEscapeRestores) {
    area.setActiveSubWindow(first);
    const QList<int> before = first->Splitter()->sizes();
    ASSERT_TRUE(first->OnCommand(ID_WINDOW_SPLIT));
    EXPECT_TRUE(first->IsTrackingSplit());
    Press(first, QKeyCombination(Qt::Key_Right));
    Press(first, QKeyCombination(Qt::Key_Right));
    // Each arrow key moves the divider by 8 pixels.
    EXPECT_EQ(first->Splitter()->sizes()[0], before[0] + 16);
    Press(first, QKeyCombination(Qt::Key_Escape));
    EXPECT_FALSE(first->IsTrackingSplit());
    EXPECT_EQ(first->Splitter()->sizes(), before);

    first->OnCommand(ID_WINDOW_SPLIT);
    Press(first, QKeyCombination(Qt::Key_Left));
    Press(first, QKeyCombination(Qt::Key_Return));
    EXPECT_FALSE(first->IsTrackingSplit());
    // Measured from the sizes before the first split, so it also relies on Escape having restored
    // them.
    EXPECT_EQ(first->Splitter()->sizes()[0], before[0] - 8);
}

// Tiled or cascaded into a narrow window, the list keeps a usable share and the form scrolls; back
// at full width the item pane has its first width again, or the one the divider was moved to.
TEST_F(SplitterFrameTest, ANarrowWindowLeavesTheListAUsableShare) {
    // The dialog units depend on the font, so the widths are computed from them here instead of
    // being written as numbers.
    const platform::DialogBaseUnits units = platform::GetDialogBaseUnits();
    const int itemWidth = CSplitterFrame::ItemPaneSize(units.x, units.y).width();
    const int usable = first->ListView()->UsableWidth();
    auto paneWidths = [&](int frameWidth) {
        first->resize(frameWidth, 400);
        return first->Splitter()->sizes();
    };
    const QList<int> wide = paneWidths(itemWidth + usable + 200);
    EXPECT_EQ(wide[0], itemWidth);

    // No room for the list beside a full item pane, half of that width, and room for only half of
    // the list's usable width.
    for (int frameWidth : {itemWidth, itemWidth / 2, itemWidth + usable / 2}) {
        const QList<int> narrow = paneWidths(frameWidth);
        const int total = narrow[0] + narrow[1];
        // The list gets half of the total or its usable width, whichever is less, with one pixel
        // allowed for rounding. With a total of 550 and a usable width of 300, half is 275, so 274
        // is enough.
        EXPECT_GE(narrow[1], std::min(total / 2, usable) - 1) << frameWidth;
        EXPECT_LT(narrow[0], itemWidth) << frameWidth;
    }
    EXPECT_TRUE(first->ItemView()->horizontalScrollBar()->isVisible()) << "the form scrolls";

    EXPECT_EQ(paneWidths(itemWidth + usable + 200)[0], itemWidth);
    first->Splitter()->setSizes({itemWidth - 40, usable + 240});
    // QSplitter emits this signal for moves of the handle, not for setSizes, so the test sends it
    // to have the new width taken as the user's choice.
    emit first->Splitter()->splitterMoved(itemWidth - 40, 1);
    // A width other than the last one, since resizing to the same size would cause no new layout.
    EXPECT_EQ(paneWidths(itemWidth + usable + 300)[0], itemWidth - 40) << "where the divider was put";
}

TEST(SplitterFrameOpened, ADamagedDateOfTheFirstItemIsReportedOnce) {
    platform::ScriptedMessageBoxes boxes;
    // The first factory makes only CTarvikDoc objects, which is what the cast in the frame factory
    // relies on.
    platform::MultiDocTemplate docTemplate(
        "\nList\nList\nList Files (*.tvk)\n.tvk\nTarvikFileType\nTarvik List",
        [] { return std::make_unique<CTarvikDoc>(); },
        [](platform::Document& doc) -> QMdiSubWindow* { return new CSplitterFrame(static_cast<CTarvikDoc&>(doc)); },
        [](QMdiSubWindow&) { return platform::ChildTargets{}; });
    platform::Document* doc = docTemplate.OpenDocumentFile(TEST_FIXTURES_DIR "/odd_values.tvk");
    ASSERT_NE(doc, nullptr);
    // The whole list of boxes is compared, so a second report, for instance from the frame's other
    // view, would fail here.
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{4});  // the month of the first item
    ASSERT_TRUE(docTemplate.CloseDocument(*doc));
}
