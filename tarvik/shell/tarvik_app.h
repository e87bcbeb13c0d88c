// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The application object: start-up in its fixed order, the single instance, the application's
// commands, idle processing, and the settings written at exit.
#include <QObject>
#include <memory>
#include <set>
#include <string>

#include "platform/core/command_target.h"
#include "platform/core/recent_file_list.h"
#include "platform/qt/application_bus.h"
#include "platform/qt/desktop_notifications.h"
#include "platform/qt/doc_template.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/request_queue.h"
#include "platform/qt/single_instance.h"
#include "tarvik/shell/command_line.h"
#include "tarvik/shell/help_window.h"
#include "tarvik/shell/list_reminders.h"

class CMainFrame;

class CTarvikApp : public QObject, public platform::CommandTarget {
    Q_OBJECT
public:
    // activationToken: the desktop's token for this start, handed on with the request when a
    // copy is running already, so that its window may take the focus.
    explicit CTarvikApp(tarvik::StartRequest request, std::string activationToken = {});
    ~CTarvikApp() override;

    // True when the program goes on to its event loop; false ends it, with nothing written.
    bool InitInstance();
    // Refreshes the commands and panes, then checks resources; never asks for more idle calls.
    bool OnIdle(long lCount);
    // Writes the settings and the recent files; returns the exit code.
    int ExitInstance();

    // The about box, then the warranty text when asked for; virtual so that a benchmark can time
    // the start without the user's part.
    virtual void ShowAboutBox();
    void EditPreferences();

    CMainFrame* m_pMainWnd = nullptr;
    platform::MultiDocTemplate& GetDocTemplate() { return *m_pDocTemplate; }

    // A file handed over by another copy or by "-e PATH": the window comes up and the file
    // opens; a path that exists but is no regular file is ignored.
    platform::Document* OpenHandedOverFile(const std::string& path);
    // A reminder was clicked: the list comes forward, opened when it is not, with its first due
    // item current.
    void ShowDueItems(const std::string& path);

protected:
    const platform::CommandMap* GetCommandMap() const override;

private:
    // Another copy holds the lock: hand it the file to open, or say why not and raise it.
    void DeferToRunningCopy();
    // Started by the bus while the running copy is not on it: takes the bus name while calls
    // come and hands each on to that copy. False when the name could not be had.
    bool RelayDesktopCalls();
    void OpenFirstList();
    // No argument's list: the last one opened or saved, maximized, or a new one.
    void OpenMostRecentList();
    // A file from another copy or the desktop, queued; the queue waits for the first list.
    void OnOpenRequest(const std::string& path);
    // A clicked reminder's list, queued the same way.
    void OnShowDueRequest(const std::string& path);
    // The desktop asks to see Tarvik: the running copy comes to the front.
    void OnDesktopActivate(const std::string& token);
    // With the token another start handed over, if any, so that the window may take the focus.
    void BringToFront(const std::string& token = {});

    void OnFileNew();
    void OnFileOpen();
    void OnFileOpenFolder();
    void OnFileEarlierVersions();
    void OnUpdateFileEarlierVersions(platform::CmdUI& ui);
    void OnFilePrintSetup();
    void OnHelpIndex();
    void OnHelpUsing();
    void OnHelp();
    void OnContextHelp();

    tarvik::StartRequest m_request;
    std::string m_activationToken;
    platform::RecentFileList m_recentFiles;
    std::unique_ptr<platform::MultiDocTemplate> m_pDocTemplate;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<platform::QtFileDialogs> m_fileDialogs;
    platform::InstanceLock m_instanceLock;
    platform::InstanceServer m_instanceServer;
    platform::ApplicationBus m_bus;
    platform::DesktopNotifications m_notifications;
    tarvik::ListReminders* m_reminders = nullptr;  // owned by the template, once started
    platform::RequestQueue m_requests;  // what other copies and the desktop asked for
    std::set<std::string> m_waitingOpens;  // handed over and queued, not yet opened
    bool m_bAwaitingDesktop;            // started with "-e" alone; nothing asked for yet
    tarvik::HelpWindows m_help;
};
