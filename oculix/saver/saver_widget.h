// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The saver's own window: black, topmost and over every screen, with its pixels on a surface that
// the animation draws into. Qt events become the saver messages; a tick repaints only what it touched.
#include <QRegion>
#include <QWidget>

#include <map>

#include "oculix/engine/surface.h"
#include "oculix/saver/saver_window_api.h"

namespace oculix {

class PasswordPrompts;

class SaverWidget : public QWidget, public SaverWindow {
    Q_OBJECT
public:
    SaverWidget(const QRect& area, PasswordPrompts& prompts);
    ~SaverWidget() override;

    // Sends WM_CREATE and shows the window; input and the timer then drive it.
    void Start();
    bool IsDestroyed() const { return m_destroyed; }
    const Surface& Pixels() const { return m_screen; }

    Rect GetClientRect() override;
    DrawingContext GetDC() override;
    void ReleaseDC(const DrawingContext& dc) override;
    bool SetTimer(unsigned id, unsigned milliseconds) override;
    void KillTimer(unsigned id) override;
    void HideCursor() override;
    LPARAM GetCursorPos() override;
    void DestroyWindow() override;
    void PostQuitMessage() override;
    bool PromptPassword(std::string& password) override;
    bool CheckPassword(std::string& candidate) override;
    void ShowWrongPassword() override;
    void ShowNoPassword() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    LRESULT Send(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
    void GrabInput(bool on);

    PasswordPrompts& m_prompts;
    Surface m_screen;
    QRegion m_requested;  // what the ticks asked to repaint; anything else a paint covers is an erase
    std::map<int, unsigned> m_timers;  // Qt's timer id to the saver's
    bool m_destroyed = false;
};

}  // namespace oculix
