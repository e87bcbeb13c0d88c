// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/reminder_text.h"

#include "platform/core/cp1252.h"

namespace {

// Composes a reminder's texts from a list's due items, turning the tasks from code page 1252 into
// UTF-8. ReminderFor and ReminderLines share Summary for the counts and DueLine for the items, but
// only the first limits how many it names. Neither escapes markup, so a text meant for a markup
// reader has to pass through EscapeMarkup afterwards.
std::string Tasks(int count) { return std::to_string(count) + (count == 1 ? " task" : " tasks"); }

std::string Summary(const std::string& listName, const DueItems& due) {
    std::string counts;
    if (due.TodayCount() > 0) counts = Tasks(due.TodayCount()) + " due today";
    // The word "tasks" appears once: 3 today and 1 overdue give "3 tasks due today, 1 overdue",
    // while 1 overdue alone gives "1 task overdue".
    if (due.nOverdue > 0)
        counts += counts.empty() ? Tasks(due.nOverdue) + " overdue" : ", " + std::to_string(due.nOverdue) + " overdue";
    return listName + ": " + counts;
}

// "12/25/  Birthday": the date as the list shows it, without its leading blanks.
std::string DueLine(const CTarvikItem& item) {
    std::string date;
    FormatDate(item.m_date, date);
    // " 5/07/1994" becomes "5/07/1994"; the slashes are there even in an unset date, so a
    // character is always found.
    date.erase(0, date.find_first_not_of(' '));
    return date + "  " + platform::Cp1252ToUtf8(item.m_strTask);
}

}  // namespace

ReminderText ReminderFor(const std::string& listName, const DueItems& due) {
    ReminderText text{Summary(listName, due), {}};
    // With 7 due items, 5 get a line and the last line says "and 2 more".
    const size_t named = std::min(due.items.size(), REMINDER_BODY_TASKS);
    for (size_t i = 0; i < named; ++i) text.body += (i ? "\n" : "") + DueLine(*due.items[i]);
    if (due.items.size() > named) text.body += "\nand " + std::to_string(due.items.size() - named) + " more";
    return text;
}

std::string ReminderLines(const std::string& listName, const DueItems& due) {
    std::string lines = Summary(listName, due) + "\n";
    for (const CTarvikItem* item : due.items) lines += "  " + DueLine(*item) + "\n";
    return lines;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // One pass over the source, so the ampersand of an entity just added is not escaped again.
    for (char c : text) {
        if (c == '&') escaped += "&amp;";
        else if (c == '<') escaped += "&lt;";
        else if (c == '>') escaped += "&gt;";
        else escaped += c;
    }
    return escaped;
}
