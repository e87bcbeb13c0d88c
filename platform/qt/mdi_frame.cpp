// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/mdi_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStatusBar>
#include <QToolBar>

#include "platform/core/recent_file_list.h"
#include "platform/qt/accessible_menu.h"
#include "platform/core/string_table.h"
#include "platform/qt/doc_template.h"
#include "platform/qt/frame_commands.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {
void ShowOrHide(QWidget* bar) {
    if (bar) bar->setVisible(!bar->isVisible());
}

void UpdateKeyPane(CmdUI& ui, bool on) {
    ui.Enable(on);
    ui.SetText(LoadString(ui.Id()));
}

// The menu bar puts the menus after a separator at its right end only where the style asks for it.
class RightJustifyingMenuBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DrawMenuBarSeparator) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
}  // namespace

const char* const MdiFrame::kRightJustifiedMenu = "rightJustifiedMenu";
const char* const MdiFrame::kKeysKeptByTextFields = "keysKeptByTextFields";

MdiFrame::MdiFrame(QWidget* parent) : QMainWindow(parent), m_area(new QMdiArea(this)) {
    InstallMenuAccessible();
    setCentralWidget(m_area);
    // Closing a window activates the one used before it, not the next one made.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    auto* menuBarStyle = new RightJustifyingMenuBarStyle;
    menuBarStyle->setParent(menuBar());
    menuBar()->setStyle(menuBarStyle);
    setAcceptDrops(true);
    connect(m_area, &QMdiArea::subWindowActivated, this, &MdiFrame::OnChildActivated);
    connect(&m_contextHelp, &ContextHelpMode::TopicChosen, this, &MdiFrame::HelpTopicRequested);
    qApp->installEventFilter(this);
}

// The commands' keys come before the keys an edit field would take for itself (Ctrl+A selects
// all in a field otherwise), as accelerators always did. A greyed command's key does nothing:
// its action lets the key through as an ordinary key press, which is dropped here, so that
// Ctrl+D does not delete a character while Delete Item is greyed.
bool MdiFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress && HelpOnHighlightedCommand(watched, key)) return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    const bool inTextField = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
    if (!IsCommandKey(QKeySequence(key.keyCombination()), inTextField)) return false;
    // The states are brought up to date when the loop goes idle; a key typed ahead of that (just
    // after a list opened or a dialog closed) must find its command as it is now.
    if (event->type() == QEvent::ShortcutOverride) UpdateCommandUI();
    return true;
}

bool MdiFrame::IsCommandKey(const QKeySequence& key, bool inTextField) const {
    for (const auto& [id, action] : m_actions)
        if (action->shortcuts().contains(key)) return !(inTextField && action->property(kKeysKeptByTextFields).toBool());
    return false;
}

// The base's destructor hides the child windows, which would report activations to a half-gone frame.
MdiFrame::~MdiFrame() {
    qApp->removeEventFilter(this);
    disconnect(m_area, nullptr, this, nullptr);
}

// F1 on a highlighted menu item asks for that command's help; the menus hold the key otherwise.
bool MdiFrame::HelpOnHighlightedCommand(QObject* watched, const QKeyEvent& key) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu || key.key() != Qt::Key_F1 || key.modifiers() != Qt::NoModifier || !menu->activeAction()) return false;
    const QString topic = menu->activeAction()->objectName();
    auto own = [this, menu](const std::vector<QMenu*>& menus) { return std::find(menus.begin(), menus.end(), menu) != menus.end(); };
    if (topic.isEmpty() || !(own(m_frameMenus) || own(m_childMenus))) return false;
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget()) popup->close();
    emit HelpTopicRequested(topic);
    return true;
}

void MdiFrame::SetDocTemplate(MultiDocTemplate* docTemplate) {
    m_template = docTemplate;
    if (m_template) m_template->SetMdiArea(m_area);
}

void MdiFrame::SetAppTitle(const QString& title) {
    m_appTitle = title;
    setWindowTitle(title);
}

QMdiSubWindow* MdiFrame::MDIGetActive(bool* maximized) const {
    // The area forgets its active window while another program has the focus; the list stays active.
    QMdiSubWindow* active = m_area->currentSubWindow();
    if (maximized) *maximized = active && active->isMaximized();
    return active;
}

Document* MdiFrame::GetActiveDocument() const {
    QMdiSubWindow* active = MDIGetActive();
    return active && m_template ? m_template->DocumentOf(active) : nullptr;
}

CommandRoute MdiFrame::Route() const {
    QMdiSubWindow* active = MDIGetActive();
    Document* document = GetActiveDocument();
    if (!document) return CommandRoute{const_cast<MdiFrame*>(this), m_app};
    const ChildTargets child = m_template->TargetsOf(*active);
    return CommandRoute{child.view, document, child.frame, const_cast<MdiFrame*>(this), m_app};
}

QAction* MdiFrame::CommandAction(unsigned id) {
    if (auto found = m_actions.find(id); found != m_actions.end()) return found->second;
    auto* action = new QAction(this);
    connect(action, &QAction::triggered, this, [this, id, action] {
        if (m_contextHelp.IsActive())
            m_contextHelp.ChooseCommand(action->objectName());
        else
            ExecuteCommand(id);
    });
    addAction(action);  // its keys work while the menu that holds it is not on the bar
    m_actions.emplace(id, action);
    return action;
}

bool MdiFrame::ExecuteCommand(unsigned id) {
    // A command runs only when its update handler would allow it, as for a greyed item.
    CmdUI ui(id);
    const CommandRoute route = Route();
    if (!route.Update(ui) || ui.Enabled() == false) return false;
    return route.Execute(id);
}

void MdiFrame::SetMenus(std::vector<QMenu*> frameMenus, std::vector<QMenu*> childMenus, QMenu* windowMenu) {
    m_frameMenus = std::move(frameMenus);
    m_childMenus = std::move(childMenus);
    m_windowMenu = windowMenu;
    if (m_windowMenu) connect(m_windowMenu, &QMenu::aboutToShow, this, &MdiFrame::FillWindowMenu);
    m_showingChildMenus = !MDIGetActive();  // forces the first switch
    OnChildActivated();
}

void MdiFrame::AddStatusPane(unsigned id, QLabel* pane, const QString& nameWhenEmpty) {
    m_panes.push_back({id, pane, nameWhenEmpty});
}

void MdiFrame::OnChildActivated() {
    const bool child = MDIGetActive() != nullptr;
    if (child == m_showingChildMenus) return;
    m_showingChildMenus = child;
    menuBar()->clear();
    for (QMenu* menu : child ? m_childMenus : m_frameMenus) {
        if (menu->property(kRightJustifiedMenu).toBool()) menuBar()->addSeparator();
        menuBar()->addMenu(menu);
    }
}

void MdiFrame::FillWindowMenu() {
    for (QAction* action : m_windowListActions) delete action;
    m_windowListActions.clear();
    const QList<QMdiSubWindow*> windows = m_area->subWindowList();
    if (windows.isEmpty()) return;
    m_windowListActions.push_back(m_windowMenu->addSeparator());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        QAction* action = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        action->setStatusTip(ToQString(LoadString(frame_cmd::WindowListPrompt)));
        action->setCheckable(true);
        action->setChecked(window == MDIGetActive());
        connect(action, &QAction::triggered, this, [this, window] { m_area->setActiveSubWindow(window); });
        m_windowListActions.push_back(action);
    }
}

void MdiFrame::UpdateCommandUI() {
    m_keyLocks = CurrentKeyLockState();
    const CommandRoute route = Route();
    for (auto& [id, action] : m_actions) UpdateAction(route, id, action);
    for (const StatusPane& pane : m_panes) {
        CmdUI ui(pane.id);
        const bool known = route.Update(ui);
        const QString text = known && ui.Enabled().value_or(true) && ui.Text() ? ToQString(*ui.Text()) : QString();
        pane.label->setText(text);
        // A pane with text is named by it; setting a name tells tools, so only when it changes.
        const QString name = text.isEmpty() ? pane.nameWhenEmpty : QString();
        if (pane.label->accessibleName() != name) pane.label->setAccessibleName(name);
    }
    if (m_messagePane) {
        const unsigned message = m_contextHelp.IsActive() ? frame_cmd::ContextHelpMessage : frame_cmd::IdleMessage;
        m_messagePane->setText(ToQString(LoadString(message)));
    }
    bool maximized = false;
    QMdiSubWindow* active = MDIGetActive(&maximized);
    Document* document = GetActiveDocument();
    // A maximized window's caption goes in brackets, as the area adds it; the name then stands only once.
    if (document && maximized)
        setWindowTitle(m_appTitle + QStringLiteral(" - [") + active->windowTitle() + ']');
    else
        setWindowTitle(document ? m_appTitle + QStringLiteral(" - ") + QString::fromLocal8Bit(document->GetTitle())
                                : m_appTitle);
}

void MdiFrame::UpdateAction(const CommandRoute& route, unsigned id, QAction* action) {
    CmdUI ui(id);
    if (!route.Update(ui)) {
        action->setEnabled(false);
        return;
    }
    // A rule that only checks or labels the item leaves it available, as a handled command is.
    action->setEnabled(ui.Enabled().value_or(true));
    if (ui.Check()) {
        action->setCheckable(true);
        action->setChecked(*ui.Check() != 0);
    }
    if (ui.Text()) {
        // Menu texts of the program are Windows-1252; file paths (recent files) are the system's.
        const QString text = frame_cmd::IsRecentFileCommand(id) ? QString::fromLocal8Bit(*ui.Text()) : ToQString(*ui.Text());
        action->setText(text);
    }
}

const CommandMap& MdiFrame::FrameCommandMap() {
    using M = CommandsOf<MdiFrame>;
    using namespace frame_cmd;
    static const CommandMap map{
        M::Command<&MdiFrame::OnFileClose>(FileClose),
        M::Update<&MdiFrame::OnUpdateDocumentCommand>(FileClose),
        M::Command<&MdiFrame::OnFileSave>(FileSave),
        M::Update<&MdiFrame::OnUpdateDocumentCommand>(FileSave),
        M::Command<&MdiFrame::OnFileSaveAs>(FileSaveAs),
        M::Update<&MdiFrame::OnUpdateDocumentCommand>(FileSaveAs),
        M::Command<&MdiFrame::OnOpenRecentFile<0>>(FileMruFirst),
        M::Update<&MdiFrame::OnUpdateRecentFile<0>>(FileMruFirst),
        M::Command<&MdiFrame::OnOpenRecentFile<1>>(FileMruFirst + 1),
        M::Update<&MdiFrame::OnUpdateRecentFile<1>>(FileMruFirst + 1),
        M::Command<&MdiFrame::OnOpenRecentFile<2>>(FileMruFirst + 2),
        M::Update<&MdiFrame::OnUpdateRecentFile<2>>(FileMruFirst + 2),
        M::Command<&MdiFrame::OnOpenRecentFile<3>>(FileMruFirst + 3),
        M::Update<&MdiFrame::OnUpdateRecentFile<3>>(FileMruFirst + 3),
        M::Command<&MdiFrame::OnWindowNew>(WindowNew),
        M::Update<&MdiFrame::OnUpdateWindowCommand>(WindowNew),
        M::Command<&MdiFrame::OnWindowCascade>(WindowCascade),
        M::Update<&MdiFrame::OnUpdateWindowCommand>(WindowCascade),
        M::Command<&MdiFrame::OnWindowTile>(WindowTileHorz),
        M::Update<&MdiFrame::OnUpdateWindowCommand>(WindowTileHorz),
        M::Command<&MdiFrame::OnWindowArrange>(WindowArrange),
        M::Update<&MdiFrame::OnUpdateWindowCommand>(WindowArrange),
        M::Command<&MdiFrame::OnAppExit>(AppExit),
        M::Command<&MdiFrame::OnViewToolbar>(ViewToolbar),
        M::Update<&MdiFrame::OnUpdateViewToolbar>(ViewToolbar),
        M::Command<&MdiFrame::OnViewStatusBar>(ViewStatusBar),
        M::Update<&MdiFrame::OnUpdateViewStatusBar>(ViewStatusBar),
        M::Update<&MdiFrame::OnUpdateKeyCaps>(IndicatorCaps),
        M::Update<&MdiFrame::OnUpdateKeyNum>(IndicatorNum),
        M::Update<&MdiFrame::OnUpdateKeyScrl>(IndicatorScrl),
    };
    return map;
}

const CommandMap* MdiFrame::GetCommandMap() const { return &FrameCommandMap(); }

void MdiFrame::OnFileClose() {
    if (Document* document = GetActiveDocument()) m_template->CloseDocument(*document);
}

void MdiFrame::OnFileSave() {
    if (Document* document = GetActiveDocument()) m_template->SaveDocument(*document);
}

void MdiFrame::OnFileSaveAs() {
    if (Document* document = GetActiveDocument()) m_template->SaveDocumentAs(*document);
}

void MdiFrame::OnUpdateDocumentCommand(CmdUI& ui) { ui.Enable(GetActiveDocument() != nullptr); }

template <size_t N>
void MdiFrame::OnOpenRecentFile() {
    if (!m_recentFiles || N >= m_recentFiles->Paths().size() || !m_template) return;
    const std::string path = m_recentFiles->Paths()[N];
    if (!m_template->OpenDocumentFile(path)) {
        // The entry may have moved while the file was tried.
        const auto& paths = m_recentFiles->Paths();
        if (auto at = std::find(paths.begin(), paths.end(), path); at != paths.end())
            m_recentFiles->Remove(static_cast<size_t>(at - paths.begin()));
    }
}

template <size_t N>
void MdiFrame::OnUpdateRecentFile(CmdUI& ui) {
    const size_t count = m_recentFiles ? m_recentFiles->Paths().size() : 0;
    QAction* action = CommandAction(frame_cmd::FileMruFirst + N);
    if constexpr (N == 0) {
        // The first entry stands as a greyed placeholder while the list is empty.
        if (count == 0) {
            action->setText(m_recentPlaceholder);
            ui.Enable(false);
            return;
        }
    } else {
        ShowRecentFileSlot(N, N < count);
        if (N >= count) return;
    }
    ui.SetText(m_recentFiles->MenuText(N));
    ui.Enable(true);
}

// An empty slot leaves the menus rather than hiding in them, where assistive tools would list it.
void MdiFrame::ShowRecentFileSlot(size_t n, bool shown) {
    QAction* first = CommandAction(frame_cmd::FileMruFirst);
    QAction* slot = CommandAction(frame_cmd::FileMruFirst + static_cast<unsigned>(n));
    auto isEarlierSlot = [&](QAction* action) {
        for (size_t k = 0; k < n; ++k)
            if (action == CommandAction(frame_cmd::FileMruFirst + static_cast<unsigned>(k))) return true;
        return false;
    };
    for (QObject* holder : first->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(holder);
        if (!menu || menu->actions().contains(slot) == shown) continue;
        if (!shown) {
            menu->removeAction(slot);
            continue;
        }
        const QList<QAction*> actions = menu->actions();
        qsizetype after = actions.indexOf(first);
        while (after + 1 < actions.size() && isEarlierSlot(actions[after + 1])) ++after;
        menu->insertAction(after + 1 < actions.size() ? actions[after + 1] : nullptr, slot);
    }
}

void MdiFrame::OnWindowNew() {
    if (Document* document = GetActiveDocument()) m_template->CreateNewFrame(*document);
}

void MdiFrame::OnWindowCascade() {
    m_area->cascadeSubWindows();
    KeepIconsInSight();
}

void MdiFrame::OnWindowTile() {
    m_area->tileSubWindows();
    KeepIconsInSight();
}

// The area arranges the open windows over all of itself; they are squeezed into the room above
// the row of minimized windows, which would otherwise lie hidden behind them.
void MdiFrame::KeepIconsInSight() {
    const QList<QMdiSubWindow*> windows = m_area->subWindowList();
    const int height = m_area->viewport()->height();
    int iconTop = height;
    for (QMdiSubWindow* window : windows)
        if (window->isMinimized()) iconTop = std::min(iconTop, window->y());
    if (iconTop >= height || iconTop <= 0) return;
    for (QMdiSubWindow* window : windows) {
        if (window->isMinimized()) continue;
        const QRect r = window->geometry();
        const int top = r.top() * iconTop / height;
        const int bottom = (r.bottom() + 1) * iconTop / height;
        window->setGeometry(r.left(), top, r.width(), std::max(bottom - top, window->minimumSizeHint().height()));
    }
    for (QMdiSubWindow* window : windows)
        if (window->isMinimized()) window->raise();
}

void MdiFrame::OnWindowArrange() {
    // Minimized windows in a row along the bottom of the area, from the left.
    int x = 0;
    const int bottom = m_area->viewport()->height();
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        if (!window->isMinimized()) continue;
        window->move(x, bottom - window->height());
        x += window->width();
    }
}

void MdiFrame::OnUpdateWindowCommand(CmdUI& ui) { ui.Enable(MDIGetActive() != nullptr); }

void MdiFrame::OnAppExit() { close(); }

void MdiFrame::OnViewToolbar() { ShowOrHide(findChild<QToolBar*>()); }

void MdiFrame::OnUpdateViewToolbar(CmdUI& ui) {
    QToolBar* toolbar = findChild<QToolBar*>();
    ui.SetCheck(toolbar && toolbar->isVisible());
}

void MdiFrame::OnViewStatusBar() { ShowOrHide(statusBar()); }

void MdiFrame::OnUpdateViewStatusBar(CmdUI& ui) { ui.SetCheck(statusBar()->isVisible()); }

void MdiFrame::OnUpdateKeyCaps(CmdUI& ui) { UpdateKeyPane(ui, m_keyLocks.caps); }
void MdiFrame::OnUpdateKeyNum(CmdUI& ui) { UpdateKeyPane(ui, m_keyLocks.num); }
void MdiFrame::OnUpdateKeyScrl(CmdUI& ui) { UpdateKeyPane(ui, m_keyLocks.scroll); }

void MdiFrame::closeEvent(QCloseEvent* event) {
    m_contextHelp.Leave();
    if (m_template && !m_template->CloseAllDocuments()) {
        event->ignore();
        return;
    }
    OnDestroy();
    event->accept();
    emit Closed();
}

bool MdiFrame::AcceptForReading(QDropEvent& event) {
    // The files are only read: a Move answered would let the source delete them.
    const Qt::DropActions offered = event.possibleActions();
    if (!event.mimeData()->hasUrls() || !(offered & (Qt::CopyAction | Qt::LinkAction))) {
        event.ignore();
        return false;
    }
    event.setDropAction(offered & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
    event.accept();
    return true;
}

void MdiFrame::dragEnterEvent(QDragEnterEvent* event) { AcceptForReading(*event); }
void MdiFrame::dragMoveEvent(QDragMoveEvent* event) { AcceptForReading(*event); }

void MdiFrame::dropEvent(QDropEvent* event) {
    if (!m_template || !AcceptForReading(*event)) return;
    activateWindow();
    raise();
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) m_template->OpenDocumentFile(url.toLocalFile().toLocal8Bit().toStdString());
}

}  // namespace platform
