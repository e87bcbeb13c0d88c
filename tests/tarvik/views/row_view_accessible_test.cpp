// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/row_view_accessible.h"

#include "list_fixture.h"
#include "tarvik/views/tarvik_list_view.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

// The events that go with these states are read from the real accessibility bus by the program's
// accessibility test; the offscreen platform has no bus to send them to.
namespace {
class ListViewAccessibleTest : public testing::Test {
protected:
    void SetUp() override {
        list.Add("Water plants", MakeDate(5, 7, 1994), PRIORITY_URGENT);
        list.Add("Call the bank", MakeDate(6, 1, 1994), PRIORITY_IMPORTANT, true, "about the loan");
        list.Add("Buy stamps", MakeDate(12, -1, -1), PRIORITY_NONE);
        view.resize(500, 300);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        view.OnInitialUpdate();
    }
    QAccessibleInterface* List() { return QAccessible::queryAccessibleInterface(&view); }
    QAccessibleInterface* Row(int row) { return List()->child(row); }

    ListFixture list;
    CTarvikListView view{list.doc};
};
}  // namespace

TEST_F(ListViewAccessibleTest, RowsAreListItemsNamedAsShownWithTheCurrentOneSelected) {
    ASSERT_NE(dynamic_cast<CRowViewAccessible*>(List()), nullptr);
    EXPECT_EQ(List()->role(), QAccessible::List);
    ASSERT_EQ(List()->childCount(), 3);
    const QStringList names{"5/07/1994 Urgent Water plants", "* + 6/01/1994 Important Call the bank",
                            "12/  / Buy stamps"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Row(row)->role(), QAccessible::ListItem);
        EXPECT_EQ(Row(row)->text(QAccessible::Name), names[row]);
        EXPECT_EQ(Row(row)->parent(), List());
        EXPECT_EQ(List()->indexOfChild(Row(row)), row);
        EXPECT_EQ(Row(row)->state().selected, row == 0);
    }
    EXPECT_EQ(List()->childAt(Row(2)->rect().center().x(), Row(2)->rect().center().y()), Row(2));
    // Focused only while the view has the keyboard.
    view.setFocus();
    EXPECT_TRUE(Row(0)->state().focused);
    EXPECT_EQ(List()->focusChild(), Row(0));
    view.clearFocus();
    EXPECT_FALSE(Row(0)->state().focused);
    EXPECT_EQ(List()->focusChild(), nullptr);
}

TEST_F(ListViewAccessibleTest, TheCurrentRowFollowsKeysAndTheRowsOwnAction) {
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_TRUE(Row(1)->state().selected && Row(1)->state().focused);
    EXPECT_FALSE(Row(0)->state().selected || Row(0)->state().focused);

    // Giving a row the focus makes it current, as a click does.
    view.clearFocus();
    Row(2)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(list.doc.GetCurrentIndex(), 2);
    EXPECT_TRUE(view.hasFocus());
}

TEST_F(ListViewAccessibleTest, RowsFollowTheListsChanges) {
    QAccessibleInterface* last = Row(2);
    const QAccessible::Id lastId = QAccessible::uniqueId(last);
    list.doc.m_shownItems[1]->m_strTask = "Call the bank again";
    list.doc.SetCurrentIndex(1);
    list.doc.NotifyCurrentItem();
    EXPECT_EQ(Row(1)->text(QAccessible::Name), "* + 6/01/1994 Important Call the bank again");

    list.doc.m_shownItems.pop_back();
    view.OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(List()->childCount(), 2);
    EXPECT_EQ(Row(2), nullptr);
    // Only a tool listening makes the view let go of a gone row's interface; until then it says it is gone.
    if (QAccessibleInterface* gone = QAccessible::accessibleInterface(lastId)) {
        EXPECT_FALSE(gone->isValid());
    }
}

// The list has a name; a row tells a completed item as checked and its note mark in its
// description, its name staying as the screen shows it.
TEST_F(ListViewAccessibleTest, RowsTellCompletionAsCheckedAndTheNoteInTheirDescription) {
    EXPECT_EQ(List()->text(QAccessible::Name), "Items");
    EXPECT_TRUE(Row(0)->state().checkable);
    EXPECT_FALSE(Row(0)->state().checked);
    EXPECT_TRUE(Row(1)->state().checked);
    EXPECT_EQ(Row(0)->text(QAccessible::Description), "");
    EXPECT_EQ(Row(1)->text(QAccessible::Description), "has a note");
    EXPECT_EQ(Row(1)->text(QAccessible::Name), "* + 6/01/1994 Important Call the bank");
}

// After a sort or a search, with a tool listening, every row is a new object named as it now shows:
// a tool that keeps the names it has read cannot tell the old row's name for the new one.
TEST_F(ListViewAccessibleTest, AfterASortTheRowsAreNewObjectsNamedAsNowShown) {
    const QAccessible::Id before = QAccessible::uniqueId(Row(1));
    std::swap(list.doc.m_shownItems[0], list.doc.m_shownItems[2]);
    view.OnUpdate(nullptr, 0, nullptr);
    // What the view's refresh does when a tool listens, which the offscreen platform never has.
    dynamic_cast<CRowViewAccessible*>(List())->RowsChanged();
    EXPECT_NE(QAccessible::uniqueId(Row(1)), before);
    EXPECT_EQ(QAccessible::accessibleInterface(before), nullptr);
    EXPECT_EQ(Row(0)->text(QAccessible::Name), "12/  / Buy stamps");
}

TEST(ListViewAccessibleLimit, RowsPastTheLimitAreToldByTheWarningLine) {
    ListFixture list;
    CTarvikListView view{list.doc};
    view.resize(500, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    list.AddMany(view.GetMaxRows() + 5);
    view.OnInitialUpdate();
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(&view);
    // Rows 0 to GetMaxRows are painted; the warning line stands in place of the next one.
    ASSERT_EQ(rows->childCount(), view.GetMaxRows() + 2);
    EXPECT_EQ(rows->child(view.GetMaxRows())->text(QAccessible::Name),
              QString("5/07/1994 Important Task %1").arg(view.GetMaxRows()));
    QAccessibleInterface* warning = rows->child(view.GetMaxRows() + 1);
    EXPECT_EQ(warning->text(QAccessible::Name), "WARNING:  Limit exceeded.  Cannot display/print one or more items.");
    EXPECT_FALSE(warning->state().selectable);
}
