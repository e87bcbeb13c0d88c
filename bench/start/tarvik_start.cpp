// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The tarvik start that the start benchmarks time, as a program of its own so that nothing but
// the program's own libraries is loaded:
//   tarvik_start FILE             starts, closes its about box at once, opens FILE, paints the
//                                 list window and ends after the first paint
//   tarvik_start --to-paint FILE  the same without the about box, the user's part of the start,
//                                 ended at once after the first paint: start to painted rows
// The settings, state and runtime folders are the caller's to set.
#include <QApplication>
#include <QTimer>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/shell/bench_application.h"
#include "tarvik/shell/command_line.h"
#include "tarvik/shell/main_frame.h"
#include "tarvik/shell/tarvik_app.h"
#include "tarvik/views/tarvik_list_view.h"

namespace {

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

class StartWithoutAboutBox final : public CTarvikApp {
public:
    using CTarvikApp::CTarvikApp;
    void ShowAboutBox() override {}
};

}  // namespace

int main(int argc, char** argv) {
    const bool toPaint = argc == 3 && std::string(argv[1]) == "--to-paint";
    if (argc != 2 && !toPaint) return 2;
    BenchApplication application;
    QApplication::setQuitOnLastWindowClosed(false);
    // The user's part, closing the about box, takes no time here.
    QTimer aboutBox;
    QObject::connect(&aboutBox, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) QMetaObject::invokeMethod(modal, "accept");
    });
    aboutBox.start(0);
    FirstPaint firstPaint(toPaint);
    qApp->installEventFilter(&firstPaint);
    const tarvik::StartRequest request = tarvik::ParseCommandLine({argv[argc - 1]});
    const std::unique_ptr<CTarvikApp> app =
        toPaint ? std::make_unique<StartWithoutAboutBox>(request) : std::make_unique<CTarvikApp>(request);
    if (!app->InitInstance()) return 1;
    aboutBox.stop();
    QApplication::exec();
    app->m_pMainWnd->close();
    return app->ExitInstance();
}
