// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What every window benchmark sets up before the program's code runs.
#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "platform/qt/qt_services.h"
#include "tarvik/resources/command_strings.h"
#include "tarvik/resources/tarvik_strings.h"

// The program's settings, state and runtime folders made under folder, so that nothing of the
// user's is read or written; Qt's offscreen platform unless another one is asked for.
inline void UseScratchFolders(const std::filesystem::path& folder) {
    for (const char* name : {"config", "state", "runtime"}) std::filesystem::create_directories(folder / name);
    std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// The application with the program's strings and services, as the program starts them.
class BenchApplication {
public:
    BenchApplication() = default;
    BenchApplication(const BenchApplication&) = delete;
    BenchApplication& operator=(const BenchApplication&) = delete;

private:
    int m_argc = 1;
    char m_name[12] = "bench_shell";
    char* m_argv[2] = {m_name, nullptr};
    QApplication m_application{m_argc, m_argv};
    bool m_stringsRegistered = (RegisterTarvikStrings(), tarvik::RegisterCommandStrings(), true);
    platform::QtServices m_services{"Tarvik"};
};
