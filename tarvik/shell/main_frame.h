// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Tarvik's main window: the MDI frame with menus 1 and 2, the toolbar and the status bar.
#include "platform/qt/mdi_frame.h"

class QStatusBar;
class QToolBar;

class CMainFrame : public platform::MdiFrame {
    Q_OBJECT
public:
    CMainFrame();

    // Makes the actions, menus, toolbar and status bar; false when any of them could not be made.
    bool LoadFrame();

    QStatusBar* m_statusBar = nullptr;
    QToolBar* m_toolBar = nullptr;

protected:
    const platform::CommandMap* GetCommandMap() const override;
    void OnDestroy() override;

private:
    void CreateActions();
    void CreateMenus();
    bool CreateToolBar();
    void CreateStatusBar();

    void OnUpdateViewIndicator(platform::CmdUI& ui);
    void OnUpdateCountIndicator(platform::CmdUI& ui);
};
