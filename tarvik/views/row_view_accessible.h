// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The row view to assistive tools: a list with one item per shown row, named by the row's texts,
// and the warning line when rows lie past the coordinate limit. The current row is the selected
// one and, while the view has the focus, the focused one.
#include <QAccessibleWidget>
#include <map>

class CRowView;

class CRowViewAccessible : public QAccessibleWidget {
public:
    explicit CRowViewAccessible(CRowView* view);
    ~CRowViewAccessible() override;

    QAccessible::Role role() const override { return QAccessible::List; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Any row may now show another item, or none: the rows become new objects to tools.
    void RowsChanged();

private:
    CRowView* View() const;
    void ForgetRows();

    // One interface per row asked for, kept until the row goes: tools know a row by its id.
    mutable std::map<int, QAccessible::Id> m_rows;
};

// The interface of every row view; installed by the first row view made.
QAccessibleInterface* RowViewAccessibleFactory(const QString& className, QObject* object);

// What the row view tells assistive tools.
void NotifyRowTextChanged(CRowView& view, int row);
void NotifyCurrentRowChanged(CRowView& view, int previous, int current);
void NotifyRowsChanged(CRowView& view);
void NotifyCurrentRowFocused(CRowView& view);
