// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/main_frame.h"

#include <QAction>
#include <QBitmap>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

#include "platform/core/string_table.h"
#include "platform/qt/fonts.h"
#include "platform/qt/frame_commands.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_placement.h"
#include "tarvik/model/window_position.h"
#include "tarvik/resources/accelerators.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/command_table.h"
#include "tarvik/resources/menus.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/shell_assets.h"

namespace {
// Builds the main window's menus, toolbar and status bar from resource tables. CreateActions first
// gives the command actions their names, prompts and keys; the menus and toolbar then fetch
// actions by command id through CommandAction and add text, icons or a disabled state. LoadFrame
// fixes that order and stops if the toolbar images are missing. The command map and OnDestroy
// serve the window later, for indicator updates and for saving its position.
constexpr QSize kToolbarImage(16, 15);

// Keys the item view's edit fields take as ordinary text editing, so no action holds them. Undo
// has its keys: a field with the focus takes them first, for its own undo.
bool IsEditingCommand(unsigned id) { return id == ID_EDIT_COPY || id == ID_EDIT_CUT || id == ID_EDIT_PASTE; }

QList<QKeySequence> KeysOf(unsigned id) {
    QList<QKeySequence> keys;
    for (const std::string& key : tarvik::KeyTextsOf(id)) keys << QKeySequence::fromString(QString::fromStdString(key));
    return keys;
}

// The string serves as the pane's first text and as the measure of its width, so the minimum must
// be set before anything else is shown in it.
QLabel* NewPane(QWidget* parent, unsigned sizingString) {
    auto* pane = new QLabel(platform::ToQString(platform::LoadString(sizingString)), parent);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    // Frame and margin count on both sides, plus one average character as air. A frame of 1, a
    // margin of 0 and a character of 7 pixels give 2 * 1 + 7 = 9. The frame style is set earlier
    // because frameWidth depends on it.
    const int margins = 2 * (pane->frameWidth() + pane->margin()) + pane->fontMetrics().averageCharWidth();
    // At least as wide as its sizing text; wider for a text that would not fit (a list of 10000 items or more).
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(pane->text()) + margins);
    return pane;
}

// The pictures are drawn for a light grey face; on a dark toolbar their navy and black parts would
// vanish, so a soft light outline keeps each one standing out.
QPixmap ForToolbarFace(const QPixmap& image, const QColor& face) {
    if (face.lightness() >= 128) return image;
    const QImage picture = image.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage outline(picture.size(), QImage::Format_ARGB32);
    outline.fill(Qt::transparent);
    const QColor light(255, 255, 255, 140);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 0) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (outline.rect().contains(x + dx, y + dy)) outline.setPixelColor(x + dx, y + dy, light);
        }
    QPainter painter(&outline);
    painter.drawImage(0, 0, picture);
    painter.end();
    return QPixmap::fromImage(outline);
}

// What a screen reader says of a pane while it shows nothing.
QString NameWhenEmpty(unsigned pane) {
    switch (pane) {
    case ID_INDICATOR_VIEW: return QStringLiteral("No pane active");
    case ID_INDICATOR_CAPS: return QStringLiteral("Caps Lock off");
    case ID_INDICATOR_NUM: return QStringLiteral("Num Lock off");
    case ID_INDICATOR_SCRL: return QStringLiteral("Scroll Lock off");
    case ID_INDICATOR_COUNT: return QStringLiteral("No list open");
    default: return {};
    }
}

// Right and bottom are exclusive here, whereas QRect::right() is one less for historical reasons:
// left 10 and width 100 give 110, not 109.
WindowRect RectOf(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
}  // namespace

CMainFrame::CMainFrame() {
    setObjectName("CMainFrame");
    SetAppTitle(platform::ToQString(platform::LoadString(IDR_MAINFRAME)));
}

bool CMainFrame::LoadFrame() {
    CreateActions();
    CreateMenus();
    // Only this step can fail. The status bar is then never made, and m_statusBar and m_toolBar
    // both stay null.
    if (!CreateToolBar()) return false;
    CreateStatusBar();
    return true;
}

void CMainFrame::CreateActions() {
    for (const auto& command : tarvik::CommandTable()) {
        QAction* action = CommandAction(command.id);
        action->setObjectName(command.name);
        action->setText(platform::ToQString(*command.menuText ? command.menuText : command.name));
        // Without them a button would show, and be named by, the menu text with its tab and key.
        const QString shortName = platform::ToQString(tarvik::CommandShortName(command.id));
        action->setToolTip(shortName);
        action->setIconText(shortName);
        const QString prompt = platform::ToQString(platform::LoadString(command.id));
        action->setStatusTip(prompt.isEmpty() ? platform::ToQString(command.prompt) : prompt);
        if (!IsEditingCommand(command.id)) action->setShortcuts(KeysOf(command.id));
        if (command.id == ID_EDIT_UNDO) action->setProperty(kKeysKeptByTextFields, true);
    }
    // The recent files beyond the first share its name and prompt.
    for (unsigned id = ID_FILE_MRU_FILE2; id <= ID_FILE_MRU_FILE4; ++id) {
        QAction* action = CommandAction(id);
        action->setObjectName(QStringLiteral("ID_FILE_MRU_FILE%1").arg(id - ID_FILE_MRU_FILE1 + 1));
        action->setStatusTip(CommandAction(ID_FILE_MRU_FILE1)->statusTip());
    }
}

void CMainFrame::CreateMenus() {
    // Stays null unless one of the menus built below starts with ID_WINDOW_NEW.
    QMenu* windowMenu = nullptr;
    auto build = [&](int resourceId) {
        std::vector<QMenu*> menus;
        for (const auto& popup : tarvik::GetMenu(resourceId)) {
            auto* menu = new QMenu(platform::ToQString(popup.title), this);
            menu->setProperty(kRightJustifiedMenu, popup.rightJustified);
            for (const auto& item : popup.items) {
                if (item.separator) {
                    menu->addSeparator();
                    continue;
                }
                QAction* action = CommandAction(item.command);
                action->setText(platform::ToQString(item.text));
                // An item that is not greyed leaves the action's state alone, so building a menu
                // never enables a command.
                if (item.greyed) action->setEnabled(false);
                menu->addAction(action);
                // The further recent files join the menu as the list fills.
                if (item.command == ID_FILE_MRU_FILE1) SetRecentFilePlaceholder(action->text());
            }
            // The window menu is known by its first item, not its title. Both builds set the same
            // variable, so a match in the second replaces one from the first.
            if (popup.items.size() && popup.items.front().command == ID_WINDOW_NEW) windowMenu = menu;
            menus.push_back(menu);
        }
        return menus;
    };
    auto frameMenus = build(IDR_MAINFRAME);
    auto childMenus = build(IDR_TARVIKTYPE);
    SetMenus(std::move(frameMenus), std::move(childMenus), windowMenu);
}

bool CMainFrame::CreateToolBar() {
    const QPixmap strip = tarvik::ToolbarBitmap();
    if (strip.isNull()) return false;
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName("AFX_IDW_TOOLBAR");
    m_toolBar->setMovable(false);
    // Grown with the desktop's font, pixel for pixel, as the pictures are drawn in pixels.
    const QSize shown = kToolbarImage * platform::DesktopFontScale();
    m_toolBar->setIconSize(shown);
    m_toolBar->setProperty("helpTopic", QStringLiteral("toolbar"));
    // The button that shows the buttons a narrow window has no room for.
    if (auto* more = m_toolBar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More Buttons"));
    for (const auto& button : tarvik::ToolbarButtons()) {
        if (button.command == ID_SEPARATOR) {
            m_toolBar->addSeparator();
            continue;
        }
        QPixmap image = strip.copy(QRect(QPoint(button.image * kToolbarImage.width(), 0), kToolbarImage));
        // The images are drawn on the classic light grey button face, which the style's face replaces.
        image.setMask(image.createMaskFromColor(QColor(192, 192, 192)));
        QAction* action = CommandAction(button.command);
        const QPixmap face = ForToolbarFace(image, m_toolBar->palette().color(QPalette::Button));
        action->setIcon(QIcon(face.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        // A button's picture beside a menu item reads as a state (the tick of Item Completed).
        action->setIconVisibleInMenu(false);
        m_toolBar->addAction(action);
    }
    return true;
}

void CMainFrame::CreateStatusBar() {
    m_statusBar = statusBar();
    m_statusBar->setObjectName("AFX_IDW_STATUS_BAR");
    m_statusBar->setProperty("helpTopic", QStringLiteral("status_bar"));
    auto* message = new QLabel(platform::ToQString(platform::LoadString(platform::frame_cmd::IdleMessage)), this);
    message->setObjectName("ID_SEPARATOR");
    message->setProperty("helpTopic", QStringLiteral("status_message"));
    m_statusBar->addWidget(message, 1);
    SetMessagePane(message);
    for (unsigned id : kStatusBarIndicators) {
        if (id == ID_SEPARATOR) continue;
        QLabel* pane = NewPane(this, id);
        pane->setObjectName(QStringLiteral("pane_%1").arg(id));
        pane->setProperty("helpTopic", QStringLiteral("status_pane_%1").arg(id));
        m_statusBar->addPermanentWidget(pane);
        AddStatusPane(id, pane, NameWhenEmpty(id));
    }
}

const platform::CommandMap* CMainFrame::GetCommandMap() const {
    using M = platform::CommandsOf<CMainFrame>;
    // Built on the first call and shared by all later ones. The second member links to the base
    // frame's map, without which this override would hide the frame's own commands.
    static const platform::CommandMap map{{M::Update<&CMainFrame::OnUpdateViewIndicator>(ID_INDICATOR_VIEW),
                                           M::Update<&CMainFrame::OnUpdateCountIndicator>(ID_INDICATOR_COUNT)},
                                          &FrameCommandMap()};
    return &map;
}

void CMainFrame::OnDestroy() {
    SaveWindowPosition(RectOf(geometry()), isMinimized(), isMaximized(), platform::CanPlaceWindows());
}

// Like the count handler below, this only disables the indicator and sets no text.
void CMainFrame::OnUpdateViewIndicator(platform::CmdUI& ui) { ui.Enable(false); }

void CMainFrame::OnUpdateCountIndicator(platform::CmdUI& ui) { ui.Enable(false); }
