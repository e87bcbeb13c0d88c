// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A note in the status bar about something the program did by itself ("... was reloaded"): it
// goes at the user's next key or click, or when its time is up, whichever comes first.
#include <QObject>
#include <QString>

class QStatusBar;

namespace platform {

class PassingStatusNote : public QObject {
public:
    PassingStatusNote(QStatusBar& bar, int timeoutMs);
    void Show(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Forget();

    QStatusBar& m_bar;
    int m_timeoutMs;
    QString m_text;
};

}  // namespace platform
