// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "tarvik/shell/shell_assets.h"

namespace tarvik {
namespace {
// Shows help pages and chooses the window that displays them. HelpWindows::ShowTopic picks or
// makes a window, whose own ShowTopic then turns the topic into a page and loads it into the
// browser. From there the browser's signals keep the title and the Back and Forward buttons in
// step with its history.
constexpr QSize kHelpWindowSize(640, 560);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    setObjectName("HelpWindow");
    setWindowTitle(QStringLiteral("Tarvik Help"));
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
    // The browser signals a change of its history, so the state before the first page has to be
    // set by hand.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(QStringLiteral("index")); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // This follows links, Back and Forward as well as ShowTopic. A page without a title gets the
    // general one.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(m_browser->documentTitle().isEmpty() ? QStringLiteral("Tarvik Help") : m_browser->documentTitle());
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(kHelpWindowSize);
}

void HelpWindow::ShowTopic(const QString& topic) {
    QString page = HelpPageOf(topic);
    if (page.isEmpty()) page = HelpPageOf(QStringLiteral("index"));
    // Qt's resource addresses read "qrc:/...", so the page path must begin with the colon.
    m_browser->setSource(QUrl(QStringLiteral("qrc") + page));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::CurrentPage() const { return m_browser->source().fileName(); }

void HelpWindows::ShowTopic(const QString& topic) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // Looking only at direct children finds the dialog's own help window, so a second request
        // reuses it. The dialog is its parent and deletes it.
        auto* window = modal->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!window) window = new HelpWindow(modal);
        window->ShowTopic(topic);
        return;
    }
    // The QPointer turns null if the window is deleted elsewhere, and a new one is then made.
    if (!m_main) m_main = new HelpWindow;
    m_main->ShowTopic(topic);
}

}  // namespace tarvik
