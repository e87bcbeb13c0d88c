// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The main window of a multiple-document program: child windows in an MDI area, one QAction per
// command number shared by menus, toolbar and keys, and the command route from the active view
// to the application. At idle every action and status pane asks the route for its state.
#include <QMainWindow>
#include <QMdiSubWindow>
#include <map>
#include <string>
#include <vector>

#include "platform/core/command_target.h"
#include "platform/qt/context_help.h"
#include "platform/qt/key_lock_state.h"

class QKeyEvent;
class QKeySequence;
class QLabel;
class QMdiArea;
class QMenu;

namespace platform {

class Document;
class MultiDocTemplate;
class RecentFileList;

class MdiFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit MdiFrame(QWidget* parent = nullptr);
    ~MdiFrame() override;

    QMdiArea& MdiArea() const { return *m_area; }
    void SetDocTemplate(MultiDocTemplate* docTemplate);
    void SetApplicationTarget(CommandTarget* app) { m_app = app; }
    void SetRecentFileList(RecentFileList* list) { m_recentFiles = list; }
    // The greyed text the first recent-file item shows while the list is empty.
    void SetRecentFilePlaceholder(const QString& text) { m_recentPlaceholder = text; }
    // The main window's title; with an active document it reads "TITLE - NAME".
    void SetAppTitle(const QString& title);

    // The active child window; maximized, when given, tells whether it fills the area.
    QMdiSubWindow* MDIGetActive(bool* maximized = nullptr) const;
    Document* GetActiveDocument() const;
    CommandRoute Route() const;

    // The action of a command, made on first use; its object name is the command's topic.
    QAction* CommandAction(unsigned id);
    // An action whose kKeysKeptByTextFields property is true leaves its keys to a text field
    // that has the focus (its undo keys, for the field's own undo).
    static const char* const kKeysKeptByTextFields;
    bool ExecuteCommand(unsigned id);

    // The menus while no child window is active and while one is; the window menu gets the list
    // of child windows appended whenever it opens. A menu whose kRightJustifiedMenu property is
    // true, and those after it, stand at the right end of the bar.
    static const char* const kRightJustifiedMenu;
    void SetMenus(std::vector<QMenu*> frameMenus, std::vector<QMenu*> childMenus, QMenu* windowMenu);
    // A status pane that asks the route for its text at idle; disabled shows nothing.
    // nameWhenEmpty is what assistive tools hear while the pane shows no text ("Caps Lock off").
    void AddStatusPane(unsigned id, QLabel* pane, const QString& nameWhenEmpty = {});
    // The pane that shows prompts, the idle message and the context-help message.
    void SetMessagePane(QLabel* pane) { m_messagePane = pane; }

    // Refreshes every action, pane and caption through the route.
    void UpdateCommandUI();

    ContextHelpMode& ContextHelp() { return m_contextHelp; }

signals:
    void HelpTopicRequested(const QString& topic);
    // The window has agreed to close: every document is closed and OnDestroy has run.
    void Closed();

protected:
    const CommandMap* GetCommandMap() const override;
    static const CommandMap& FrameCommandMap();
    // Called once the window has agreed to close, while it is still on the screen.
    virtual void OnDestroy() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Accepts dropped files as Copy, or Link, whatever the source proposes; false when neither is offered.
    static bool AcceptForReading(QDropEvent& event);
    void OnChildActivated();
    bool HelpOnHighlightedCommand(QObject* watched, const QKeyEvent& key);
    bool IsCommandKey(const QKeySequence& key, bool inTextField) const;
    void UpdateAction(const CommandRoute& route, unsigned id, QAction* action);
    void FillWindowMenu();

    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateDocumentCommand(CmdUI& ui);
    template <size_t N>
    void OnOpenRecentFile();
    template <size_t N>
    void OnUpdateRecentFile(CmdUI& ui);
    void ShowRecentFileSlot(size_t n, bool shown);
    void OnWindowNew();
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void KeepIconsInSight();
    void OnUpdateWindowCommand(CmdUI& ui);
    void OnAppExit();
    void OnViewToolbar();
    void OnUpdateViewToolbar(CmdUI& ui);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CmdUI& ui);
    void OnUpdateKeyCaps(CmdUI& ui);
    void OnUpdateKeyNum(CmdUI& ui);
    void OnUpdateKeyScrl(CmdUI& ui);

    QMdiArea* m_area;
    MultiDocTemplate* m_template = nullptr;
    CommandTarget* m_app = nullptr;
    RecentFileList* m_recentFiles = nullptr;
    QString m_appTitle;
    QString m_recentPlaceholder;
    std::map<unsigned, QAction*> m_actions;
    std::vector<QMenu*> m_frameMenus, m_childMenus;
    QMenu* m_windowMenu = nullptr;
    std::vector<QAction*> m_windowListActions;
    bool m_showingChildMenus = false;
    struct StatusPane {
        unsigned id;
        QLabel* label;
        QString nameWhenEmpty;
    };
    std::vector<StatusPane> m_panes;
    QLabel* m_messagePane = nullptr;
    KeyLockState m_keyLocks;  // read once per refresh
    ContextHelpMode m_contextHelp;
};

}  // namespace platform
