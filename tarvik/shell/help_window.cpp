// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/fonts.h"
#include "tarvik/shell/shell_assets.h"

namespace tarvik {
namespace {
// Shows the embedded help pages in a text browser whose stylesheet is adapted to the desktop as it
// loads. A request enters at HelpWindows::ShowTopic, which picks the window, and goes on to
// HelpWindow::ShowTopic, which sets the page and brings the window up. Setting the page makes the
// browser ask loadResource for its stylesheet. Links, Back and Forward change the page without
// passing through ShowTopic, so the caption follows the browser's sourceChanged signal instead.
constexpr QSize kHelpWindowSize(640, 560);

// The pages' stylesheet fitted to the desktop: its sizes grown with the desktop's font and, on a
// dark theme, its light page colours replaced by the theme's, so the page matches the window.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Only stylesheets are rewritten; pages and images pass through as loaded.
    QVariant loadResource(int type, const QUrl& name) override {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::StyleSheetResource) return resource;
        return FitToDesktop(resource.toString());
    }

private:
    // Copies the sheet piece by piece, scaling each number that stands directly before pt. At a
    // scale of 1.5, "font-size: 10pt" becomes "font-size: 15pt"; sizes in other units stay as they
    // are.
    QString FitToDesktop(QString css) const {
        const double scale = platform::DesktopFontScale();
        static const QRegularExpression points(QStringLiteral("(\\d+(?:\\.\\d+)?)pt"));
        QString grown;
        qsizetype at = 0;
        for (const QRegularExpressionMatch& m : points.globalMatch(css)) {
            grown += css.mid(at, m.capturedStart() - at) + QString::number(m.captured(1).toDouble() * scale) + "pt";
            at = m.capturedEnd();
        }
        // The rest after the last match, or the whole sheet when nothing matched.
        grown += css.mid(at);
        const QPalette& p = palette();
        // Lightness runs from 0 to 255; a background in the upper half counts as a light theme and
        // keeps the sheet's own colours.
        if (p.color(QPalette::Base).lightness() >= 128) return grown;
        const QString text = p.color(QPalette::Text).name(), base = p.color(QPalette::Base).name();
        const QString link = p.color(QPalette::Link).name(), shade = p.color(QPalette::AlternateBase).name();
        // Appended at the end, because of two equally specific rules the later one wins.
        return grown + QStringLiteral("\nbody { color: %1; background-color: %2; }\nh1, h2, a { color: %3; }\n"
                                      "th, kbd { background-color: %4; }\n")
                           .arg(text, base, link, shade);
    }
};
}  // namespace

// Qt::Window keeps this a top-level window even with a parent, while the parent still deletes it.
HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent, Qt::Window), m_browser(new HelpBrowser(this)) {
    setObjectName("HelpWindow");
    setWindowTitle(QStringLiteral("Tarvik Help"));
    auto* page = new QWidget(this);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), page);
    auto* back = new QPushButton(QStringLiteral("&Back"), page);
    auto* forward = new QPushButton(QStringLiteral("&Forward"), page);
    // There is no history yet; from here on the browser's availability signals switch both
    // buttons.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(QStringLiteral("index")); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Tarvik Help") : title);
        // Tools name the page by its title, as the window's caption does.
        m_browser->setAccessibleName(title);
    });
    // Closing only hides the window, so the next topic finds it again with its history.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    setCentralWidget(page);
    resize(kHelpWindowSize * platform::DesktopFontScale());
}

// Runs before show(), while the active window is still the one the user was working in.
void HelpWindow::PlaceOnScreen() {
    const QWidget* anchor = QApplication::activeWindow();
    const QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // Shrunk to the screen first: std::clamp below needs its lower bound not to exceed its upper
    // one.
    QRect place(QPoint(), size().boundedTo(room.size()));
    place.moveCenter(anchor ? anchor->frameGeometry().center() : room.center());
    // QRect::right() is left plus width minus one, hence the + 1. On a screen from 0 to 1919, a
    // window 640 wide may start at 1280 at most.
    place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
    resize(place.size());
    move(place.topLeft());
}

void HelpWindow::ShowTopic(const QString& topic) {
    QString page = HelpPageOf(topic);
    if (page.isEmpty()) page = HelpPageOf(QStringLiteral("index"));
    m_browser->setSource(QUrl(QStringLiteral("qrc") + page));
    // A window already open stays where the user put it; one that was closed is placed afresh.
    if (!isVisible()) PlaceOnScreen();
    show();
    raise();
    activateWindow();
}

QString HelpWindow::CurrentPage() const { return m_browser->source().fileName(); }

void HelpWindows::ShowTopic(const QString& topic) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // Reuses the window made for an earlier topic of this dialog. As a child of the dialog it
        // is deleted along with it.
        auto* window = modal->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!window) window = new HelpWindow(modal);
        window->ShowTopic(topic);
        return;
    }
    // The QPointer turns null if the window is destroyed elsewhere, and a new one is then made.
    if (!m_main) m_main = new HelpWindow;
    m_main->ShowTopic(topic);
}

}  // namespace tarvik
