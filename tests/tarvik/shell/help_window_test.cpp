// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/help_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QScreen>
#include <QTextBrowser>
#include <QTextFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "platform/core/message_box.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/shell/main_frame.h"
#include "tarvik/shell/shell_assets.h"
#include "tests/tarvik/shell/dialog_driver.h"

using tarvik::HelpWindow;
using tarvik::HelpWindows;

// Follows a request for help from a topic's name to the page on the screen. HelpWindow turns the
// topic into a page and shows it in the theme's colours; HelpWindows decides which window that is,
// one belonging to the modal dialog or the main one. The frame's context help stands at the other
// end: after Enter, a click on a part of the frame becomes a HelpTopicRequested signal, which the
// tests record and, for the status bar, carry on to a page with HelpPageOf.
TEST(HelpWindow, ShowsTheTopicsPageAndTheContentsForAnUnknownTopic) {
    HelpWindow window;
    const std::pair<QString, QString> cases[] = {
        {"ID_FILE_OPEN", "command_open.html"},
        {"dialog_search_options", "dialog_search_options.html"},
        {"using_help", "using_help.html"},
        {"no such topic", "index.html"},
        {"", "index.html"},
    };
    for (const auto& [topic, page] : cases) {
        window.ShowTopic(topic);
        EXPECT_EQ(window.CurrentPage(), page) << topic.toStdString();
    }
    EXPECT_TRUE(window.isVisible());
    // The last case, the empty topic, left the contents page showing; the window's title is made
    // of that page's title and a fixed ending.
    EXPECT_EQ(window.windowTitle(), "Tarvik Help Contents - Tarvik Help");
}

// It opens whole on the screen, over the window in use; Escape closes it; tools find a window and
// a page named by its title.
TEST(HelpWindow, OpensOnTheScreenClosesOnEscapeAndNamesItsPage) {
    QWidget main;
    // Reaches 200 pixels past the left edge of the usable screen and 400 past the right, 600 wider
    // in all, so a help window that merely copied this place would not fit.
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(-200, 40, 400, 0));
    main.show();
    main.activateWindow();
    HelpWindow window;
    window.ShowTopic("ID_FILE_OPEN");
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.geometry())) << "whole on the screen";
    auto* browser = window.findChild<QTextBrowser*>();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->accessibleName(), browser->documentTitle());
    EXPECT_FALSE(browser->accessibleName().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Sent to the browser, not to the window, so Escape has to work from the page the user is
    // reading.
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// On a dark theme the page takes the theme's colours instead of its own light ones.
TEST(HelpWindow, APageOnADarkThemeTakesTheThemesColours) {
    // A copy, set on the browser alone, so the application's palette stays as it is for the other
    // tests.
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    for (const auto& [palette, background] :
         {std::pair{QApplication::palette(), QColor(Qt::white)}, std::pair{dark, QColor(30, 30, 30)}}) {
        HelpWindow window;
        auto* browser = window.findChild<QTextBrowser*>();
        ASSERT_TRUE(browser);
        browser->setPalette(palette);
        window.ShowTopic("index");
        EXPECT_EQ(browser->document()->rootFrame()->frameFormat().background().color(), background);
    }
}

TEST(HelpWindows, WhileADialogIsModalTheHelpOpensInAWindowOfThatDialog) {
    HelpWindows help;
    QDialog dialog;
    HelpWindow* shown = nullptr;
    WhenModal([&](QDialog& modal) {
        help.ShowTopic("dialog_preferences");
        // A modal dialog blocks input to windows that do not descend from it, so the help has to
        // be the dialog's child to be usable.
        shown = modal.findChild<HelpWindow*>();
        EXPECT_TRUE(shown && shown->isVisible());
        modal.reject();
    });
    dialog.exec();
    // The help window still exists after exec(), as the dialog that owns it is closed but not
    // destroyed.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->CurrentPage(), "dialog_preferences.html");
    EXPECT_EQ(help.MainWindow(), nullptr);

    // No dialog is modal any more, so this time the main help window is made, and it has no
    // parent.
    help.ShowTopic("index");
    ASSERT_TRUE(help.MainWindow());
    EXPECT_FALSE(help.MainWindow()->parent());
}

namespace {
class ContextHelp : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test's body from running, so the tests can count on a
    // frame that is loaded and on the screen.
    void SetUp() override {
        ASSERT_TRUE(frame.LoadFrame());
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    platform::ScriptedMessageBoxes boxes;
    CMainFrame frame;
    QSignalSpy topics{&frame, &platform::MdiFrame::HelpTopicRequested};
};
}  // namespace

TEST_F(ContextHelp, AClickOnAToolbarButtonNamesItsCommandAndLeavesTheMode) {
    QSignalSpy searches(frame.CommandAction(ID_VIEW_SEARCH), &QAction::triggered);

    frame.ContextHelp().Enter();
    QTest::mouseClick(frame.m_toolBar->widgetForAction(frame.CommandAction(ID_VIEW_SEARCH)), Qt::LeftButton);
    ASSERT_EQ(topics.count(), 1);
    EXPECT_EQ(topics[0][0].toString(), "ID_VIEW_SEARCH");
    // The help mode took the click: the button's own command did not run.
    EXPECT_EQ(searches.count(), 0);
    EXPECT_FALSE(frame.ContextHelp().IsActive());
}

TEST_F(ContextHelp, TheStatusBarAndEachOfItsPanesOpenTheirOwnPartOfTheStatusBarPage) {
    const std::pair<QWidget*, QString> cases[] = {
        {frame.m_statusBar, "command_status_bar.html"},
        {frame.findChild<QLabel*>("ID_SEPARATOR"), "command_status_bar.html#message"},
        {frame.findChild<QLabel*>(QString("pane_%1").arg(ID_INDICATOR_VIEW)), "command_status_bar.html#view"},
        {frame.findChild<QLabel*>(QString("pane_%1").arg(ID_INDICATOR_CAPS)), "command_status_bar.html#keys"},
        {frame.findChild<QLabel*>(QString("pane_%1").arg(ID_INDICATOR_SCRL)), "command_status_bar.html#keys"},
        {frame.findChild<QLabel*>(QString("pane_%1").arg(ID_INDICATOR_COUNT)), "command_status_bar.html#count"},
        {frame.m_toolBar, "command_toolbar.html"},
    };
    for (const auto& [widget, page] : cases) {
        ASSERT_TRUE(widget) << page.toStdString();
        // Each round enters the mode again, because a click leaves it.
        frame.ContextHelp().Enter();
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(1, 1));
        ASSERT_EQ(topics.count(), 1) << page.toStdString();
        // takeFirst empties the record, which keeps the count at 1 in each round. A topic can lead
        // to a place within a page, and the part after the # stays in the path.
        EXPECT_EQ(tarvik::HelpPageOf(topics.takeFirst()[0].toString()), ":/tarvik/help/" + page);
    }
}
