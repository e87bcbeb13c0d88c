// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The tarvik program: reads the command line, starts the application object and runs the loop.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/application_ids.h"
#include "platform/core/string_table.h"
#include "platform/qt/guarded_application.h"
#include "platform/qt/idle_hook.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/window_activation.h"
#include "tarvik/model/document_dialogs.h"
#include "tarvik/model/report_exception.h"
#include "tarvik/resources/command_strings.h"
#include "tarvik/resources/tarvik_strings.h"
#include "tarvik/resources/version_info.h"
#include "platform/core/project_version.h"
#include "tarvik/shell/command_line.h"
#include "tarvik/shell/main_frame.h"
#include "tarvik/shell/shell_document_dialogs.h"
#include "tarvik/shell/tarvik_app.h"

int main(int argc, char** argv) {
    const tarvik::StartRequest request = tarvik::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const std::string activationToken = platform::LaunchActivationToken();
    if (request.kind == tarvik::StartRequest::PrintVersion) {
        std::printf("%s\n%s\n", tarvik::VersionBanner().c_str(), PROJECT_LICENSE_LINE);
        return 0;
    }
    if (request.kind == tarvik::StartRequest::PrintHelp) {
        std::fputs(tarvik::UsageText().c_str(), stdout);
        return 0;
    }

    // Window lists find the icon and name through the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVIK_APP_ID));
    platform::GuardedApplication application(argc, argv, [](std::exception_ptr e) { ReportException(e); });
    // The program ends with its main window, not with whichever window closes last.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterTarvikStrings();
    tarvik::RegisterCommandStrings();
    constexpr unsigned kMessageBoxCaption = 57344;  // the platform's application title
    platform::QtServices services(platform::LoadString(kMessageBoxCaption));
    tarvik::ShellDocumentDialogs documentDialogs;
    SetDocumentDialogs(&documentDialogs);

    CTarvikApp app(request, activationToken);
    if (!app.InitInstance()) return 0;
    QObject::connect(app.m_pMainWnd, &CMainFrame::Closed, &application, &QApplication::quit);
    platform::IdleHook idle([&app] { app.OnIdle(0); });
    QApplication::exec();
    const int code = app.ExitInstance();
    SetDocumentDialogs(nullptr);
    return code;
}
