// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A black window over one more X screen of the display while the saver runs on the default one:
// it hides the pointer, and its input reaches the saver's window as if it had come there.
#include <QWidget>

namespace oculix {

class ScreenCover : public QWidget {
public:
    ScreenCover(QScreen* screen, const QRect& area, QWidget& saver);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget& m_saver;
};

}  // namespace oculix
