// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/list_reminders.h"

#include "tarvik/model/app_profile.h"
#include "tarvik/model/reminder_memory.h"
#include "tarvik/model/reminder_text.h"
#include "tarvik/model/tarvik_doc.h"

#include <utility>

namespace tarvik {
namespace {
// Shows one desktop notification a day for each saved list with due items. Requests are gathered
// by path until a short timer runs out, and Remind then decides for each open document. A tag
// links the request to the Shown signal, which alone records the reminder; the notification's id
// then links a click to the path in ShowDueRequested. A second timer watches for a new day and
// starts the round again.
constexpr int kDayCheckMs = 60 * 1000;
constexpr int kSoonMs = 500;
}  // namespace

// The template is the QObject parent and deletes this object with itself; the notifications are
// only referenced.
ListReminders::ListReminders(platform::MultiDocTemplate& docTemplate, platform::DesktopNotifications& notifications)
    : QObject(&docTemplate), m_template(docTemplate), m_notifications(notifications), m_day(Today()) {
    connect(&m_template, &platform::MultiDocTemplate::DocumentsChanged, this, &ListReminders::RemindAllSoon);
    connect(&m_notifications, &platform::DesktopNotifications::Shown, this, &ListReminders::OnShown);
    connect(&m_notifications, &platform::DesktopNotifications::DefaultActionInvoked, this, &ListReminders::OnDefaultAction);
    connect(&m_dayTimer, &QTimer::timeout, this, &ListReminders::CheckDayChange);
    m_dayTimer.start(kDayCheckMs);
    m_soonTimer.setSingleShot(true);
    m_soonTimer.setInterval(kSoonMs);
    connect(&m_soonTimer, &QTimer::timeout, this, &ListReminders::RemindThoseDue);
}

void ListReminders::RemindAll() {
    // The cast relies on the template holding nothing but CTarvikDoc documents.
    for (platform::Document* document : m_template.Documents()) Remind(static_cast<CTarvikDoc&>(*document));
}

void ListReminders::RemindAllSoon() {
    m_allSoon = true;
    // Starting a running timer restarts it: requests at 0 and 300 ms lead to a single pass at 800
    // ms.
    m_soonTimer.start();
}

void ListReminders::RemindSoon(const platform::Document& document) {
    // Keeps the path rather than the document, which may be closed before the timer fires.
    m_soonPaths.insert(document.GetPathName());
    m_soonTimer.start();
}

void ListReminders::RemindThoseDue() {
    // Both requests are emptied before the pass, so those arriving during it count for the next
    // one.
    const bool all = std::exchange(m_allSoon, false);
    const std::set<std::string> paths = std::exchange(m_soonPaths, {});
    // Only the lists still open: one may have closed in the meantime.
    for (platform::Document* document : m_template.Documents())
        if (all || paths.count(document->GetPathName())) Remind(static_cast<CTarvikDoc&>(*document));
}

void ListReminders::Remind(CTarvikDoc& document) {
    const std::string& path = document.GetPathName();
    // An untitled list has no path to remember it by. m_asked prevents a second request while the
    // first has not been reported as shown.
    if (path.empty() || m_asked.count(path) || !RemindersOn()) return;
    const PackedDate today = Today();
    if (RemindedToday(path, today)) return;
    const DueItems due = FindDueItems(document.m_allItems, today);
    if (due.items.empty()) return;
    const ReminderText text = ReminderFor(document.GetTitle(), due);
    const quint64 tag = m_nextTag++;
    // Stored before Notify, so that the entry exists whenever Shown arrives.
    m_sent[tag] = {path, today};
    m_asked.insert(path);
    m_notifications.Notify(QString::fromStdString(text.summary), QString::fromStdString(text.body), tag);
}

void ListReminders::CheckDayChange() {
    if (Today() == m_day) return;
    m_day = Today();
    // Yesterday's requests no longer block new ones, and a late Shown for them is ignored. m_shown
    // stays, so older notifications can still be clicked.
    m_asked.clear();
    m_sent.clear();
    RemindAll();
}

void ListReminders::OnShown(quint64 tag, uint id) {
    const auto sent = m_sent.find(tag);
    if (sent == m_sent.end()) return;
    // Recorded only once shown, and for the day it was requested.
    RecordReminder(TarvikProfilePath(), sent->second.path, sent->second.day);
    m_shown[id] = sent->second.path;
    m_sent.erase(sent);
}

void ListReminders::OnDefaultAction(uint id) {
    const auto shown = m_shown.find(id);
    if (shown == m_shown.end()) return;  // another program's notification
    // A copy, since erasing the entry destroys the original before the signal is sent.
    const std::string path = shown->second;
    m_shown.erase(shown);
    m_notifications.Close(id);
    emit ShowDueRequested(path);
}

void MakeFirstDueItemCurrent(CTarvikDoc& document) {
    const DueItems due = FindDueItems(document.m_allItems, Today());
    if (due.items.empty()) return;
    int index = -1;
    const bool shown = CTarvikDoc::FindItem(document.m_shownItems, due.items.front(), index);
    // The filter hides the due item, so all items are shown and its index is looked up again in
    // the new list.
    if (!shown) {
        document.m_bShowAll = 1;
        document.ApplyFilter();
        CTarvikDoc::FindItem(document.m_shownItems, due.items.front(), index);
    }
    document.SetCurrentIndex(index);
    document.NotifyCurrentItem();
    if (!shown) document.NotifyAllItems();
}

}  // namespace tarvik
