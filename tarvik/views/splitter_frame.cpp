// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/splitter_frame.h"

#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/tarvik_strings.h"
#include "tarvik/views/tarvik_item_view.h"
#include "tarvik/views/tarvik_list_view.h"

#include "platform/core/string_table.h"
#include "platform/qt/dialog_builder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSplitter>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>

namespace {
// Keyboard tracking of the divider moves it this far per arrow key, or one pixel with Ctrl.
constexpr int kSplitStep = 8;

// A pane counts as containing itself, because the focus can rest on the pane as well as on a
// widget inside it. Null on either side gives false.
bool Contains(const QWidget* pane, const QWidget* widget) {
    return pane && widget && (pane == widget || pane->isAncestorOf(widget));
}

// A splitter that lets its frame share out the width again once it has shared it its own way.
class PaneSplitter : public QSplitter {
public:
    // The callback runs inside resizeEvent, so it must stay valid as long as the splitter can be
    // resized.
    PaneSplitter(QWidget* parent, std::function<void()> afterResize)
        : QSplitter(Qt::Horizontal, parent), m_afterResize(std::move(afterResize)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QSplitter::resizeEvent(event);
        // Runs after the base class has laid out the panes, so that FitPanes reads the new sizes
        // and has the last word.
        m_afterResize();
    }

private:
    std::function<void()> m_afterResize;
};
}  // namespace

// The panes are created first, then filled, and only then is the focus watched, since
// OnFocusChanged compares against both pane pointers.
CSplitterFrame::CSplitterFrame(CTarvikDoc& doc, QWidget* parent) : QMdiSubWindow(parent) {
    OnCreateClient(doc);
    InitialUpdateFrame();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

CSplitterFrame::~CSplitterFrame() {
    // The filter sits on the application, not on this window, and is installed only while the
    // divider is tracked.
    if (m_bTrackingSplit) qApp->removeEventFilter(this);
}

QSize CSplitterFrame::ItemPaneSize(int baseUnitX, int baseUnitY) {
    // 16-bit unsigned arithmetic, multiplication first, as the window sizes were always computed.
    const auto width = static_cast<uint16_t>(static_cast<uint16_t>(baseUnitX * 200) / 4);
    // Base units of 6 by 13 give 1200 / 4 = 300 wide and 2860 / 8 = 357 high. Dividing before
    // multiplying would lose the fraction: 13 / 8 is 1, which would give 220.
    const auto height = static_cast<uint16_t>(static_cast<uint16_t>(baseUnitY * 220) / 8);
    return QSize(width, height);
}

void CSplitterFrame::OnCreateClient(CTarvikDoc& doc) {
    m_wndSplitter = new PaneSplitter(this, [this] { FitPanes(); });
    m_wndSplitter->setObjectName("AFX_IDW_PANE_FIRST");
    m_wndSplitter->setChildrenCollapsible(false);
    // The dialog base units are those of the system font, not of any one form's font.
    const platform::DialogBaseUnits units = platform::GetDialogBaseUnits();
    const QSize itemSize = ItemPaneSize(units.x, units.y);

    m_pItemPane = new CTarvikItemView(doc, m_wndSplitter);
    m_pListPane = new CTarvikListView(doc, m_wndSplitter);
    m_wndSplitter->setStretchFactor(0, 0);
    // Extra width goes to the list, as the item pane has stretch factor 0; FitPanes then corrects
    // the split on each resize.
    m_wndSplitter->setStretchFactor(1, 1);
    m_wndSplitter->setSizes({itemSize.width(), 1});
    m_itemPaneWidth = itemSize.width();
    // Records a divider dragged with the mouse as the width to return to. Changes made through
    // setSizes do not emit this signal, so MoveDivider and EndSplitTracking store the width
    // themselves.
    connect(m_wndSplitter, &QSplitter::splitterMoved, this, [this](int position) { m_itemPaneWidth = position; });
    setWidget(m_wndSplitter);
    resize(itemSize.width() * 2, itemSize.height());
}

void CSplitterFrame::InitialUpdateFrame() {
    ItemView()->OnInitialUpdate();
    ListView()->OnInitialUpdate();
}

// The panes are held as QWidget pointers, and the views have several bases, so the cast needs the
// full class definitions; that is why both accessors live here and not in the header.
CTarvikItemView* CSplitterFrame::ItemView() const { return static_cast<CTarvikItemView*>(m_pItemPane); }
CTarvikListView* CSplitterFrame::ListView() const { return static_cast<CTarvikListView*>(m_pListPane); }

// Focus that moves outside both panes, or to nothing, leaves the active view as it was, so a
// command chosen from a menu still knows which pane it concerns.
void CSplitterFrame::OnFocusChanged(QWidget* now) {
    if (Contains(m_pItemPane, now))
        m_pActiveView = m_pItemPane;
    else if (Contains(m_pListPane, now))
        m_pActiveView = m_pListPane;
}

// The pointer is set before the focus moves, so the change holds even if the view cannot take the
// focus. Null clears the active view and leaves the focus alone.
void CSplitterFrame::SetActiveView(QWidget* view) {
    m_pActiveView = view;
    if (view) view->setFocus(Qt::OtherFocusReason);
}

// Does nothing while neither pane is active, which matches the disabled state that
// UpdateForActivePane gives the command.
void CSplitterFrame::OnSwitchView() {
    if (m_pActiveView == m_pItemPane)
        SetActiveView(m_pListPane);
    else if (m_pActiveView == m_pListPane)
        SetActiveView(m_pItemPane);
}

// With two panes the next and the previous pane are both the other one.
void CSplitterFrame::OnNextPane() { OnSwitchView(); }
void CSplitterFrame::OnPrevPane() { OnSwitchView(); }

// Picks one of three texts by the active pane and enables the item only if there is one. The text
// is set before the state, so a failed load leaves both untouched.
void CSplitterFrame::UpdateForActivePane(platform::CmdUI& ui, unsigned itemText, unsigned listText,
                                         unsigned neitherText) const {
    unsigned text = neitherText;
    bool enable = false;
    if (m_pActiveView == m_pItemPane)
        text = itemText, enable = true;
    else if (m_pActiveView == m_pListPane)
        text = listText, enable = true;
    // A text that cannot be loaded, or no memory for it, abandons the update: the item keeps its
    // text and state.
    try {
        if (!platform::HasString(text)) return;
        ui.SetText(platform::LoadString(text));
    } catch (const std::bad_alloc&) {
        return;
    }
    ui.Enable(enable);
}

void CSplitterFrame::OnUpdateSwitchView(platform::CmdUI& ui) {
    // The first text applies while the item pane is active, so the command names the pane it leads
    // to, whereas the indicator below names the pane that is active now.
    UpdateForActivePane(ui, IDS_TO_LIST_VIEW, IDS_TO_ITEM_VIEW, IDS_SWITCH_VIEW);
}

void CSplitterFrame::OnUpdateViewIndicator(platform::CmdUI& ui) {
    UpdateForActivePane(ui, IDS_INDICATOR_ITEM, IDS_INDICATOR_LIST, IDS_INDICATOR_VIEW);
}

void CSplitterFrame::OnSplit() {
    // A second call while tracking would overwrite the sizes that Escape has to restore.
    if (m_bTrackingSplit) return;
    m_bTrackingSplit = true;
    m_sizesBeforeSplit = m_wndSplitter->sizes();
    qApp->installEventFilter(this);
}

// Moves width from one pane to the other with the total unchanged: 300 and 500 with a delta of 8
// become 308 and 492. The clamp keeps either share from going negative.
void CSplitterFrame::MoveDivider(int delta) {
    QList<int> sizes = m_wndSplitter->sizes();
    const int total = sizes[0] + sizes[1];
    sizes[0] = std::clamp(sizes[0] + delta, 0, total);
    sizes[1] = total - sizes[0];
    m_wndSplitter->setSizes(sizes);
    m_itemPaneWidth = sizes[0];
}

// Enter keeps the divider where it is; Escape restores both the sizes and the remembered width,
// without which the next resize would bring the abandoned position back.
void CSplitterFrame::EndSplitTracking(bool keep) {
    m_bTrackingSplit = false;
    qApp->removeEventFilter(this);
    if (!keep) {
        m_wndSplitter->setSizes(m_sizesBeforeSplit);
        m_itemPaneWidth = m_sizesBeforeSplit[0];
    }
}

void CSplitterFrame::FitPanes() {
    const QList<int> sizes = m_wndSplitter->sizes();
    const int total = sizes[0] + sizes[1];
    if (total <= 0 || !m_pListPane) return;
    // The list gets its usable width but at most half the total. With 340 usable and 300
    // remembered, a total of 1000 leaves 660, cut to 300 for the item pane; a total of 500 gives
    // the list 250 and the item pane 250. The remembered width is not changed here, so the pane
    // grows back when the window does.
    const int listShare = std::min(total / 2, ListView()->UsableWidth());
    const int item = std::clamp(total - listShare, 0, m_itemPaneWidth);
    if (item != sizes[0]) m_wndSplitter->setSizes({item, total - item});
}

// While tracking, this sees key presses meant for any widget of the application before the widget
// does. Other events and other times go to the base class.
bool CSplitterFrame::eventFilter(QObject* watched, QEvent* event) {
    if (!m_bTrackingSplit || event->type() != QEvent::KeyPress) return QMdiSubWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int step = key->modifiers() & Qt::ControlModifier ? 1 : kSplitStep;
    switch (key->key()) {
        case Qt::Key_Left: MoveDivider(-step); break;
        case Qt::Key_Right: MoveDivider(step); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: EndSplitTracking(true); break;
        case Qt::Key_Escape: EndSplitTracking(false); break;
        default: break;
    }
    // While tracking, the keys belong to the divider.
    return true;
}

const platform::CommandMap* CSplitterFrame::GetCommandMap() const {
    using M = platform::CommandsOf<CSplitterFrame>;
    // Built once and shared by all frames, so it may hold nothing that belongs to a single window.
    static const platform::CommandMap map{
        M::Command<&CSplitterFrame::OnSwitchView>(ID_VIEW_SWITCH_VIEW),
        M::Update<&CSplitterFrame::OnUpdateSwitchView>(ID_VIEW_SWITCH_VIEW),
        M::Update<&CSplitterFrame::OnUpdateViewIndicator>(ID_INDICATOR_VIEW),
        M::Command<&CSplitterFrame::OnNextPane>(ID_NEXT_PANE),
        M::Command<&CSplitterFrame::OnPrevPane>(ID_PREV_PANE),
        M::Command<&CSplitterFrame::OnSplit>(ID_WINDOW_SPLIT),
    };
    return &map;
}
