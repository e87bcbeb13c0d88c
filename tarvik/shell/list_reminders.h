// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Reminds of the open lists' due items through the desktop's notifications, once a day per list:
// a moment after a list is opened or read again after an outside change, so that the list is on
// the screen first, and when the day changes.
#include <QObject>
#include <QTimer>
#include <map>
#include <set>
#include <string>

#include "platform/qt/desktop_notifications.h"
#include "platform/qt/doc_template.h"
#include "tarvik/model/packed_date.h"

class CTarvikDoc;

namespace tarvik {

class ListReminders : public QObject {
    Q_OBJECT
public:
    ListReminders(platform::MultiDocTemplate& docTemplate, platform::DesktopNotifications& notifications);

    // Every open list with a file that has due items and has not reminded today.
    void RemindAll();
    // The same a moment from now, for every open list or for the one list read again.
    void RemindAllSoon();
    void RemindSoon(const platform::Document& document);
    // Once the clock is on another day than at the last look, every list reminds again.
    void CheckDayChange();

signals:
    // A reminder of the list at this path was clicked.
    void ShowDueRequested(const std::string& path);

private:
    struct Sent {
        std::string path;
        PackedDate day;
    };
    void Remind(CTarvikDoc& document);
    void RemindThoseDue();
    void OnShown(quint64 tag, uint id);
    void OnDefaultAction(uint id);

    platform::MultiDocTemplate& m_template;
    platform::DesktopNotifications& m_notifications;
    QTimer m_dayTimer;
    QTimer m_soonTimer;
    bool m_allSoon = false;
    std::set<std::string> m_soonPaths;  // lists read again, to remind of soon
    PackedDate m_day;
    quint64 m_nextTag = 0;
    std::map<quint64, Sent> m_sent;         // asked for, not yet shown
    std::set<std::string> m_asked;          // the lists asked for today, so that each is asked for once
    std::map<uint, std::string> m_shown;    // notification id -> its list
};

// The list's first due item becomes current, the search put aside when it hides that item.
void MakeFirstDueItemCurrent(CTarvikDoc& document);

}  // namespace tarvik
