// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The help window: the embedded help pages in a browser with Contents, Back and Forward.
#include <QMainWindow>
#include <QPointer>

class QTextBrowser;

namespace tarvik {

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the topic's page, or the contents for a topic without one, and brings the window up;
    // the first time on the screen of the window in use, whole.
    void ShowTopic(const QString& topic);
    QString CurrentPage() const;

private:
    void PlaceOnScreen();

    QTextBrowser* m_browser;
};

// Shows help topics in one window of the program. While a modal dialog runs, which would block
// that window, the topic opens in a window of the dialog's own that goes with it.
class HelpWindows {
public:
    HelpWindows() = default;
    ~HelpWindows() { delete m_main; }
    HelpWindows(const HelpWindows&) = delete;
    HelpWindows& operator=(const HelpWindows&) = delete;

    void ShowTopic(const QString& topic);
    HelpWindow* MainWindow() const { return m_main; }

private:
    QPointer<HelpWindow> m_main;
};

}  // namespace tarvik
