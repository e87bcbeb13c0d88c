// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The list tvk edits, wherever it lives: a list file as the program reads and writes it, or an
// iCalendar file or a vdir folder, read and saved in place through the calendar store, with
// failures told on the failure line.
#include "tarvik/exchange/calendar_store.h"
#include "tarvik/model/tarvik_doc.h"

#include <memory>
#include <string>

class CalendarListDoc : public CTarvikDoc {
protected:
    bool ReadList(const std::string& path) override;
    // A task another program changed since it was read is not written over: the save fails,
    // naming it. A completed occurrence of a repeating task goes on as a new item first.
    bool WriteList(const std::string& path) override;

private:
    std::unique_ptr<CalendarStore> m_store;  // none for a list file
};
