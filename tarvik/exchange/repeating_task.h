// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Completing one occurrence of a repeating task the way other clients do: the completed task
// keeps its UID without the rule, and the series goes on as a new task on its next date, so no
// occurrence is lost and every client shows the series going on.
#include "tarvik/exchange/calendar_text.h"

#include <ctime>
#include <optional>
#include <string>

// True for a task with an RRULE or RDATE.
bool IsRepeating(const VtodoText& task);

// The text of the series' next open task: the task with the new UID, DTSTART and DUE moved by
// the days to the next date of its RRULE or RDATE after the current one, open, stamped now.
// Nothing when the series has no further date.
std::optional<std::string> NextOccurrence(const VtodoText& task, const std::string& uid, time_t now);

// Removes the rule from the completed occurrence.
void EndSeries(VtodoText& task);
