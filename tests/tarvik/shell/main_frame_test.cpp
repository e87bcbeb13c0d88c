// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/main_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "platform/core/message_box.h"
#include "platform/core/string_table.h"
#include "platform/qt/doc_template.h"
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/command_strings.h"
#include "tarvik/resources/tarvik_strings.h"

// Checks the main window from the outside: the texts, order, enabled state and sizes of its menus,
// toolbar and status panes, first without a list and then with one. The fixture builds a real
// frame over a document template that makes real lists but bare child windows, so what a command
// does here comes from the frame or the document. Widgets follow the document only when
// UpdateCommandUI runs, so a test changes something, calls it, and then reads the widgets. The
// printer for QString makes failed comparisons readable in GoogleTest's output.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Registers in its constructor, so that a member of this type placed first in the fixture has the
// strings ready for the members initialized after it.
struct TarvikStrings {
    TarvikStrings() {
        RegisterTarvikStrings();
        tarvik::RegisterCommandStrings();
    }
};

class MainFrameTest : public testing::Test {
protected:
    // LoadString(2) needs the registered strings, which is why the strings member comes before
    // docTemplate. The child windows are plain and their targets empty: no view takes part in
    // routing a command.
    MainFrameTest()
        : docTemplate(platform::LoadString(2), [] { return std::make_unique<CTarvikDoc>(); },
                      [](platform::Document&) { return new QMdiSubWindow; },
                      [](QMdiSubWindow&) { return platform::ChildTargets{}; }) {}

    // The frame is made here and not in the constructor because ASSERT_TRUE returns from the
    // function, which a constructor does not allow. The closing UpdateCommandUI gives tests
    // without a list a current state; a test that opens one has to call it again.
    void SetUp() override {
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->LoadFrame());
        frame->SetDocTemplate(&docTemplate);
        frame->show();
        frame->UpdateCommandUI();
    }

    // The menus on the bar, without the separator that puts Help at its right end.
    QList<QAction*> BarMenus() const {
        QList<QAction*> menus;
        for (QAction* a : frame->menuBar()->actions())
            if (a->menu()) menus << a;
        return menus;
    }
    QStringList MenuTitles() const {
        QStringList titles;
        for (QAction* a : BarMenus()) titles << a->text();
        return titles;
    }
    // A menu's entries as text, "-" for a separator.
    QStringList MenuItems(int index) const {
        // The index counts the menus now on the bar, so it shifts when a list opens: 3 is Help
        // without a list and Window with one. Hidden entries are left out, since the test compares
        // what the user would see.
        QStringList items;
        for (QAction* a : BarMenus().at(index)->menu()->actions()) {
            if (!a->isVisible()) continue;
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        return items;
    }
    // Panes are found by object name, "pane_" followed by the indicator's number.
    QString Pane(unsigned id) const {
        return frame->findChild<QLabel*>(QStringLiteral("pane_%1").arg(id))->text();
    }

    TarvikStrings strings;
    platform::ScriptedMessageBoxes boxes;
    platform::MultiDocTemplate docTemplate;
    // Declared last and so destroyed first: the frame was given a pointer to docTemplate, which
    // has to outlive it.
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace

TEST_F(MainFrameTest, WithoutAListOnlyMenuOneAndEmptyListPanes) {
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Edit", "&View", "&Help"}));
    EXPECT_EQ(MenuItems(0), (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "Open Task &Folder...", "-",
                                         "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    // With no recent files the menu still shows its placeholder entry, which must not be
    // clickable.
    EXPECT_FALSE(frame->CommandAction(ID_FILE_MRU_FILE1)->isEnabled());
    EXPECT_EQ(MenuItems(1), QStringList{"Pre&ferences..."});
    EXPECT_EQ(MenuItems(3), (QStringList{"&Index", "&Using Help", "-", "&About Tarvik..."}));
    EXPECT_EQ(Pane(ID_INDICATOR_VIEW), "");
    EXPECT_EQ(Pane(ID_INDICATOR_COUNT), "");
    EXPECT_EQ(frame->findChild<QLabel*>("ID_SEPARATOR")->text(), "For Help, press F1");
    EXPECT_FALSE(frame->CommandAction(ID_EDIT_ADD_ITEM)->isEnabled());
    EXPECT_EQ(frame->windowTitle(), "Tarvik Windows Application");
}

// With an 18 point desktop font the toolbar's pictures are twice their size, pixel for pixel.
TEST(MainFrameFonts, TheToolbarsPicturesGrowWithTheDesktopsFont) {
    // The application font is shared by the whole process, so it is kept here and put back once
    // the frame has loaded. The sizes checked afterwards are therefore those chosen during
    // LoadFrame: 16 by 15 doubled gives 32 by 30.
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSizeF(18);
    QApplication::setFont(large);
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame());
    QApplication::setFont(desktop);
    EXPECT_EQ(frame.m_toolBar->iconSize(), QSize(32, 30));
    EXPECT_EQ(frame.CommandAction(ID_FILE_SAVE)->icon().availableSizes().value(0), QSize(32, 30));
}

TEST_F(MainFrameTest, ToolbarHasTheFourteenEntriesWithPromptsAndKeys) {
    QStringList entries;
    for (QAction* a : frame->m_toolBar->actions()) entries << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(entries, (QStringList{"ID_FILE_NEW", "ID_FILE_OPEN", "ID_FILE_SAVE", "-", "ID_EDIT_ADD_ITEM",
                                    "ID_EDIT_DELETE_ITEM", "ID_EDIT_ITEM_COMPLETED", "-", "ID_VIEW_SORT_OPTIONS",
                                    "ID_VIEW_SEARCH", "-", "ID_FILE_PRINT", "ID_APP_ABOUT", "ID_CONTEXT_HELP"}));
    for (QAction* a : frame->m_toolBar->actions()) {
        if (a->isSeparator()) continue;
        // value(0) yields an invalid size for an icon without pictures, so a missing picture fails
        // the comparison instead of reading past the end.
        EXPECT_EQ(a->icon().availableSizes().value(0), QSize(16, 15)) << a->objectName().toStdString();
    }
    EXPECT_EQ(frame->CommandAction(ID_EDIT_ADD_ITEM)->statusTip(), "Add a new item to your Trelk List");
    EXPECT_EQ(frame->CommandAction(ID_VIEW_SWITCH_VIEW)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Alt+Left"), QKeySequence("Alt+Right")}));
    // Clipboard and undo keys stay with the edit fields.
    EXPECT_TRUE(frame->CommandAction(ID_EDIT_COPY)->shortcuts().isEmpty());
}

TEST_F(MainFrameTest, ToolbarTooltipsAreTheCommandsShortNames) {
    QStringList tips;
    for (QAction* a : frame->m_toolBar->actions())
        if (!a->isSeparator()) tips << a->toolTip();
    EXPECT_EQ(tips, (QStringList{"New", "Open", "Save", "Add Item", "Delete Item", "Item Completed", "Sort Options",
                                 "Search", "Print", "About Tarvik", "Context Help"}));
}

TEST_F(MainFrameTest, MenusShowNoPictures) {
    // With a list open, the fuller menus and the Window menu are looked through as well.
    docTemplate.OpenNewDocument();
    frame->UpdateCommandUI();
    for (QAction* bar : BarMenus())
        for (QAction* a : bar->menu()->actions())
            EXPECT_TRUE(a->icon().isNull() || !a->isIconVisibleInMenu()) << a->objectName().toStdString();
}

TEST_F(MainFrameTest, AListBringsMenuTwoAndItsCounts) {
    auto* document = static_cast<CTarvikDoc*>(docTemplate.OpenNewDocument());
    ASSERT_TRUE(document);
    // A new list starts with one item, so eleven more make the 12 of the count pane. The shown
    // items are plain pointers into m_allItems, which owns them; five are picked by hand, without
    // the filter, for "5 of 12".
    for (int i = 0; i < 11; ++i) document->m_allItems.push_back(std::make_unique<CTarvikItem>());
    document->m_shownItems.assign({document->m_allItems[0].get(), document->m_allItems[2].get(),
                                   document->m_allItems[4].get(), document->m_allItems[6].get(),
                                   document->m_allItems[8].get()});
    frame->UpdateCommandUI();
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Edit", "&View", "&Window", "&Help"}));
    EXPECT_EQ(MenuItems(3), (QStringList{"&New Window", "&Cascade", "&Tile", "&Arrange Icons", "&Split"}));
    EXPECT_EQ(Pane(ID_INDICATOR_COUNT), "5 of 12");
    EXPECT_EQ(frame->windowTitle(), "Tarvik Windows Application - Tarvik1");
}

TEST_F(MainFrameTest, TheCountPaneWidensForCountsBeyondItsSizingText) {
    auto* countPane = frame->findChild<QLabel*>(QStringLiteral("pane_%1").arg(ID_INDICATOR_COUNT));
    // The pane is sized for four digits on each side. One item has to leave that width alone,
    // while "32764 of 32764" has five digits and must widen it.
    const int sizingWidth = countPane->fontMetrics().horizontalAdvance("0000 of 0000");
    auto* document = static_cast<CTarvikDoc*>(docTemplate.OpenNewDocument());
    for (int shown : {1, 32764}) {
        // Adds nothing in the first round, since the new list already has its one item.
        while (document->m_allItems.size() < static_cast<size_t>(shown))
            document->m_allItems.push_back(std::make_unique<CTarvikItem>());
        // Emptied first, or the items of the round before would be counted twice.
        document->m_shownItems.clear();
        for (auto& item : document->m_allItems) document->m_shownItems.push_back(item.get());
        frame->UpdateCommandUI();
        // Lays the bar out now; otherwise the new width would come with a later event and the old
        // one would be measured.
        frame->statusBar()->layout()->activate();
        EXPECT_GE(countPane->contentsRect().width(), sizingWidth) << shown;
        EXPECT_GE(countPane->contentsRect().width(), countPane->fontMetrics().horizontalAdvance(countPane->text()))
            << countPane->text().toStdString();
    }
    EXPECT_EQ(Pane(ID_INDICATOR_COUNT), "32764 of 32764");
}

TEST_F(MainFrameTest, CtrlAAddsItemsThroughTheRoute) {
    docTemplate.OpenNewDocument();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Turns the add command on for the new list before the keys arrive; the shortcut of a disabled
    // action does nothing. Three presses on top of the first item make four.
    frame->UpdateCommandUI();
    for (int i = 0; i < 3; ++i) QTest::keyClick(frame.get(), Qt::Key_A, Qt::ControlModifier);
    frame->UpdateCommandUI();
    EXPECT_EQ(Pane(ID_INDICATOR_COUNT), "4 of 4");
}

TEST_F(MainFrameTest, ViewCommandsHideAndShowTheBars) {
    frame->ExecuteCommand(ID_VIEW_TOOLBAR);
    frame->ExecuteCommand(ID_VIEW_STATUS_BAR);
    frame->UpdateCommandUI();
    EXPECT_FALSE(frame->m_toolBar->isVisible());
    EXPECT_FALSE(frame->m_statusBar->isVisible());
    EXPECT_FALSE(frame->CommandAction(ID_VIEW_TOOLBAR)->isChecked());
    // Running the command again reverses it. The check mark has to follow the bar both ways, and
    // it is read after UpdateCommandUI.
    frame->ExecuteCommand(ID_VIEW_TOOLBAR);
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->m_toolBar->isVisible());
    EXPECT_TRUE(frame->CommandAction(ID_VIEW_TOOLBAR)->isChecked());
}
