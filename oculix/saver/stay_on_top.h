// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Keeps the saver's own windows above every other window of the display: whenever another program's
// window is mapped or restacked above one of them, they are raised again, and then the program's
// other windows (a password prompt), so that nothing of another program shows over the saver.
#include <QElapsedTimer>
#include <QObject>

#include <vector>

class QSocketNotifier;
class QWidget;
struct _XDisplay;

namespace oculix {

class StayOnTop : public QObject {
public:
    explicit StayOnTop(std::vector<QWidget*> saverWindows);  // does nothing without an X display
    ~StayOnTop() override;

private:
    void HandleEvents();
    void RaiseIfCovered();
    bool SomethingAbove() const;

    std::vector<QWidget*> m_saverWindows;
    _XDisplay* m_display = nullptr;  // a connection of its own, which watches every screen's root
    QSocketNotifier* m_notifier = nullptr;
    // Another program that raises its own window again as well would make a busy loop of it:
    // the saver raises itself at most every RAISE_INTERVAL, the latest change checked after that.
    QElapsedTimer m_sinceRaise;
    bool m_checkPending = false;
};

}  // namespace oculix
