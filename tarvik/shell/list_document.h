// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The document of a list wherever it lives: a list file, read and written as a whole, or an
// iCalendar file or a task folder, read and saved in place task by task, keeping what other
// programs stored, and following their changes task by task while the list is open.
#include "tarvik/exchange/calendar_store.h"
#include "tarvik/model/tarvik_doc.h"

#include <memory>
#include <string>
#include <vector>

class CListDocument : public CTarvikDoc {
public:
    std::string TitleOfPath(const std::string& path) const override;
    std::vector<std::string> WatchedPaths() const override;
    bool TakeOutsideChanges() override;

protected:
    const platform::CommandMap* GetCommandMap() const override;
    bool ReadList(const std::string& path) override;
    bool WriteList(const std::string& path) override;

private:
    // A repeating task completed goes on as a new open task on its next date, at once.
    void OnItemCompletedGoingOn();
    void ContinueSeries();
    ItemList Items() const;
    bool SaveInPlace();
    bool SaveAsNewCalendar(const std::string& path);
    // Takes one change in or, where the user changed the item too, asks; false when nothing
    // visible changed.
    bool TakeIn(CalendarStore::DiskChange& change);

    std::unique_ptr<CalendarStore> m_store;  // none for a list file
    bool m_gone = false;                     // the calendar's file or folder went away
};
