// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The child window of an open list: the item form on the left and the list on the right, one of
// them the active view; Switch View moves the activation to the other pane.
#include "platform/core/command_target.h"

#include <QList>
#include <QMdiSubWindow>

class CTarvikDoc;
class CTarvikItemView;
class CTarvikListView;
class QSplitter;

class CSplitterFrame : public QMdiSubWindow, public platform::CommandTarget {
    Q_OBJECT
public:
    explicit CSplitterFrame(CTarvikDoc& doc, QWidget* parent = nullptr);
    ~CSplitterFrame() override;

    // The width and height of 200 by 220 dialog units, from the dialog base units.
    static QSize ItemPaneSize(int baseUnitX, int baseUnitY);

    // Lets both views read the document for the first time.
    void InitialUpdateFrame();

    QWidget* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(QWidget* view);
    CTarvikItemView* ItemView() const;
    CTarvikListView* ListView() const;
    QSplitter* Splitter() const { return m_wndSplitter; }
    bool IsTrackingSplit() const { return m_bTrackingSplit; }

    void OnSwitchView();
    void OnUpdateSwitchView(platform::CmdUI& ui);
    void OnUpdateViewIndicator(platform::CmdUI& ui);
    void OnNextPane();
    void OnPrevPane();
    void OnSplit();

protected:
    const platform::CommandMap* GetCommandMap() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCreateClient(CTarvikDoc& doc);
    void OnFocusChanged(QWidget* now);
    void UpdateForActivePane(platform::CmdUI& ui, unsigned itemText, unsigned listText, unsigned neitherText) const;
    void EndSplitTracking(bool keep);
    void MoveDivider(int delta);
    // The item pane keeps its width while the list keeps a usable share; a narrower form pane scrolls.
    void FitPanes();

    QSplitter* m_wndSplitter = nullptr;
    QWidget* m_pItemPane = nullptr;
    QWidget* m_pListPane = nullptr;
    QWidget* m_pActiveView = nullptr;
    bool m_bTrackingSplit = false;
    QList<int> m_sizesBeforeSplit;
    int m_itemPaneWidth = 0;  // 200 dialog units, or where the divider was put
};
