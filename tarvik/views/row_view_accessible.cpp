// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/row_view_accessible.h"

#include "tarvik/resources/tarvik_strings.h"
#include "tarvik/views/row_view.h"

#include "platform/core/string_table.h"
#include "platform/qt/qt_text.h"

#include <QPointer>
#include <QScrollBar>
#include <QWindow>

namespace {

// The rows painting reaches and, past the coordinate limit, the warning line that stands for the rest.
int AccessibleRowCount(const CRowView& view) {
    // With 1000 rows of which 900 are shown the count is 901, and index 900 is the warning line;
    // when all 1000 are shown it is 1000 and no index stands for a warning.
    const int shown = view.CountShownRows();
    return view.CountRows() > shown ? shown + 1 : shown;
}

// One list item, made by CRowViewAccessible::child and known to tools by its registered id. It
// stores just the view and a row index and asks the view anew for each answer, so it holds no text
// that could go stale. The view can go first: each answer that depends on it checks isValid or
// m_view before use.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowAccessible(CRowView* view, int row) : m_view(view), m_row(row) {}

    // The count is taken afresh, so an item whose row has since disappeared turns invalid instead
    // of reading past the end.
    bool isValid() const override { return m_view && m_row < AccessibleRowCount(*m_view); }
    // A row is no QObject, so Qt cannot find its interface through an object; that is why child
    // registers it and keeps the id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        // The warning line has no description: the request falls through to the next test, which
        // returns an empty text.
        if (t == QAccessible::Description && !IsLimitWarning())
            return platform::ToQString(m_view->GetRowDescription(m_row));
        if (t != QAccessible::Name) return {};
        if (IsLimitWarning()) return platform::ToQString(platform::LoadString(IDS_ROW_LIMIT_EXCEEDED));
        return platform::ToQString(m_view->GetRowText(m_row));
    }

    // Screen coordinates, as tools expect. The scroll position is taken off the row's top: a row
    // at 400 with the bar at 360 starts 40 pixels below the viewport's top edge. A row scrolled
    // out of view still gets a rectangle, outside the viewport.
    QRect rect() const override {
        if (!isValid()) return {};
        const QWidget* viewport = m_view->viewport();
        const QPoint top(0, m_view->GetRowTop(m_row) - m_view->verticalScrollBar()->value());
        return QRect(viewport->mapToGlobal(top), QSize(viewport->width(), m_view->RowHeight()));
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        // The warning line is plain text to tools: it cannot be selected, focused or checked, and
        // since checkable is then false, IsRowChecked is not asked about an index that has no
        // item.
        s.selectable = s.focusable = s.checkable = !IsLimitWarning();
        s.checked = s.checkable && m_view->IsRowChecked(m_row);
        s.selected = m_row == m_view->GetCurrentRow();
        s.focused = s.selected && m_view->hasFocus();
        s.disabled = !m_view->isEnabled();
        const QRect viewport(m_view->viewport()->mapToGlobal(QPoint(0, 0)), m_view->viewport()->size());
        // Offscreen covers a row that is merely scrolled away, while invisible below is kept for a
        // view that is itself not visible.
        s.offscreen = !m_view->isVisible() || !viewport.intersects(rect());
        s.invisible = !m_view->isVisible();
        return s;
    }

    // The cast must go through static_cast: the action interface is a second base, so its address
    // differs from that of this object, and a bare pointer to this would be misread by the caller.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // Giving a row the focus makes it the current row, as a click does.
    QStringList actionNames() const override {
        return isValid() && !IsLimitWarning() ? QStringList{setFocusAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name != setFocusAction() || !isValid() || IsLimitWarning()) return;
        // The view gets the focus first, so that by the time the current row changes
        // NotifyCurrentRowChanged can find hasFocus true and report the focus as well as the
        // selection.
        m_view->setFocus(Qt::OtherFocusReason);
        m_view->SetCurrentRow(m_row);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The warning sits directly after the last shown row. This reads m_view unchecked, so call it
    // only after isValid has returned true.
    bool IsLimitWarning() const { return m_row == m_view->CountShownRows(); }

    // Becomes null by itself when the view is destroyed, while a tool may still hold the item.
    QPointer<CRowView> m_view;
    int m_row;
};

CRowViewAccessible* AccessibleOf(CRowView& view) {
    return dynamic_cast<CRowViewAccessible*>(QAccessible::queryAccessibleInterface(&view));
}

// Only while a tool listens: making the interfaces costs time the painting does not have.
void SendRowEvent(CRowView& view, QAccessible::Event type, int row) {
    // The bound is the shown rows, not the child count, so the warning line gets no events. It
    // also drops -1 for no row, and a row past the coordinate limit.
    if (row < 0 || row >= view.CountShownRows()) return;
    QAccessibleEvent event(&view, type);
    // The event names the view plus a child index; Qt turns the pair into an item through child,
    // so the index must count as child does, from 0.
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

CRowViewAccessible::CRowViewAccessible(CRowView* view)
    : QAccessibleWidget(view, QAccessible::List) {}

// Qt's registry owns the row interfaces, so they would outlive the list if they were not deleted
// here.
CRowViewAccessible::~CRowViewAccessible() { ForgetRows(); }

CRowView* CRowViewAccessible::View() const { return static_cast<CRowView*>(widget()); }

int CRowViewAccessible::childCount() const { return AccessibleRowCount(*View()); }

// Makes the item on first request and returns the same one afterwards, until ForgetRows. Any index
// outside 0 to childCount() - 1 gives null.
QAccessibleInterface* CRowViewAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (auto found = m_rows.find(index); found != m_rows.end()) return QAccessible::accessibleInterface(found->second);
    auto* row = new RowAccessible(View(), index);
    // Registering hands the object to Qt, which deletes it through its id; it must not be deleted
    // directly.
    m_rows.emplace(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

// Searches by id among the items already made; an interface that did not come from child gives -1.
int CRowViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (const auto& [index, rowId] : m_rows)
        if (rowId == id) return index;
    return -1;
}

// Tools pass screen coordinates, while RowAtPoint is given a viewport position. A point on no row
// gives null.
QAccessibleInterface* CRowViewAccessible::childAt(int x, int y) const {
    const std::optional<int> row = View()->RowAtPoint(View()->viewport()->mapFromGlobal(QPoint(x, y)));
    return row ? child(*row) : nullptr;
}

// With no current row the index is out of range and child returns null, so no separate test is
// needed.
QAccessibleInterface* CRowViewAccessible::focusChild() const {
    return View()->hasFocus() ? child(View()->GetCurrentRow()) : nullptr;
}

// Deletes by id and then empties the map; an id left behind would make child look up an interface
// that is gone.
void CRowViewAccessible::ForgetRows() {
    for (const auto& [index, id] : m_rows) QAccessible::deleteAccessibleInterface(id);
    m_rows.clear();
}

void CRowViewAccessible::RowsChanged() {
    // The rows may now show other items (a sort, a search), and tools keep what they read of the rows
    // they know, unless they listen for every change: every row becomes a new object to them.
    ForgetRows();
    QAccessibleEvent event(View(), QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
    // The item that had the focus was deleted above, so the focus is announced again on its
    // replacement.
    NotifyCurrentRowFocused(*View());
}

// Null for any other class of object lets Qt go on to its other factories.
QAccessibleInterface* RowViewAccessibleFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<CRowView*>(object);
    return view ? new CRowViewAccessible(view) : nullptr;
}

void NotifyRowTextChanged(CRowView& view, int row) {
    if (QAccessible::isActive()) SendRowEvent(view, QAccessible::NameChanged, row);
}

// The old row is deselected before the new one is selected, so a tool does not see two selected
// rows in between. Either index may be out of range; SendRowEvent then drops just that event.
void NotifyCurrentRowChanged(CRowView& view, int previous, int current) {
    if (!QAccessible::isActive()) return;
    SendRowEvent(view, QAccessible::SelectionRemove, previous);
    SendRowEvent(view, QAccessible::Selection, current);
    if (view.hasFocus()) SendRowEvent(view, QAccessible::Focus, current);
}

void NotifyRowsChanged(CRowView& view) {
    if (!QAccessible::isActive()) return;
    if (CRowViewAccessible* list = AccessibleOf(view)) list->RowsChanged();
}

void NotifyCurrentRowFocused(CRowView& view) {
    if (QAccessible::isActive() && view.hasFocus()) SendRowEvent(view, QAccessible::Focus, view.GetCurrentRow());
}
