// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The whole tarvik start with the largest list named on the command line: a fresh process starts,
// closes its about box at once, opens the list, paints the list window and ends after the first
// paint. Each run is a child process of this program, so that loading and Qt's set-up count too.
// Start to painted rows alone leaves the about box out: the user's time with it is not the
// program's.
#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/model/list_generator.h"
#include "bench/shell/bench_application.h"
#include "platform/qt/qt_services.h"
#include "tarvik/resources/command_strings.h"
#include "tarvik/resources/tarvik_strings.h"
#include "tarvik/shell/main_frame.h"
#include "tarvik/shell/tarvik_app.h"
#include "tarvik/views/tarvik_list_view.h"

extern char** environ;

namespace {
constexpr size_t kLargestList = 32764;
const char* const kChildSwitch = "--start-child";
// The same start without the about box, ended at once after the first paint, for timing start to
// painted rows alone.
const char* const kPaintOnlySwitch = "--start-child-to-paint";

class StartWithoutAboutBox final : public CTarvikApp {
public:
    using CTarvikApp::CTarvikApp;
    void ShowAboutBox() override {}
};

// Ends the loop once a list view has been painted: the paint runs, then the loop is left (or,
// with endAtPaint, the process ends there).
class FirstPaint : public QObject {
public:
    explicit FirstPaint(bool endAtPaint) : m_endAtPaint(endAtPaint) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->parent() && qobject_cast<CTarvikListView*>(watched->parent()))
            QTimer::singleShot(0, qApp, [this] {
                if (m_endAtPaint) _exit(0);
                QApplication::quit();
            });
        return false;
    }

private:
    bool m_endAtPaint;
};

int RunChild(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterTarvikStrings();
    tarvik::RegisterCommandStrings();
    platform::QtServices services("Tarvik");
    // The user's part, closing the about box, takes no time here.
    QTimer aboutBox;
    QObject::connect(&aboutBox, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) QMetaObject::invokeMethod(modal, "accept");
    });
    aboutBox.start(0);
    const bool paintOnly = std::string(argv[1]) == kPaintOnlySwitch;
    FirstPaint firstPaint(paintOnly);
    application.installEventFilter(&firstPaint);
    const tarvik::StartRequest request = tarvik::ParseCommandLine({argv[2]});
    const std::unique_ptr<CTarvikApp> app =
        paintOnly ? std::make_unique<StartWithoutAboutBox>(request) : std::make_unique<CTarvikApp>(request);
    if (!app->InitInstance()) return 1;
    aboutBox.stop();
    QApplication::exec();
    app->m_pMainWnd->close();
    return app->ExitInstance();
}

struct Workspace {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tarvik-start-" + std::to_string(getpid()));
    std::string list = (folder / "largest.tvk").string();
    Workspace() {
        UseScratchFolders(folder);
        std::ofstream(list, std::ios::binary) << LargeListFileBytes(kLargestList);
    }
    ~Workspace() { std::filesystem::remove_all(folder); }
};

std::string g_self;

void BM_StartOpenPaintExit(benchmark::State& state) {
    Workspace workspace;
    for (auto _ : state) {
        char* args[] = {g_self.data(), const_cast<char*>(kChildSwitch), workspace.list.data(), nullptr};
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, g_self.c_str(), nullptr, nullptr, args, environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child start failed");
            break;
        }
    }
}
BENCHMARK(BM_StartOpenPaintExit)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && (std::string(argv[1]) == kChildSwitch || std::string(argv[1]) == kPaintOnlySwitch))
        return RunChild(argc, argv);
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
