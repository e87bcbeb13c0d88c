// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What a reminder of a list's due items says, in UTF-8, for the program and for tvk alike.
#include "tarvik/model/tarvik_doc.h"

#include <string>
#include <string_view>

// How many tasks the body names before it says how many more there are.
constexpr size_t REMINDER_BODY_TASKS = 5;

struct ReminderText {
    std::string summary;  // "sample.tvk: 3 tasks due today, 1 overdue"
    std::string body;     // the first due tasks, one a line, each after its date
};

// listName is the file's name as the file system has it; due must hold an item.
ReminderText ReminderFor(const std::string& listName, const DueItems& due);
// The summary, then every due item on a line of its own, indented: for a status bar or a mail.
std::string ReminderLines(const std::string& listName, const DueItems& due);
// The text with &, < and > as entities, for a notification server that reads markup in the body.
std::string EscapeMarkup(std::string_view text);
