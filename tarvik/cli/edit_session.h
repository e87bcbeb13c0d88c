// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A list edited by tvk the way the program edits it: the profile's settings, the document's own
// commands with their checks and questions, and a save that replaces the file atomically. The
// profile is read, never written. Nothing is written unless the command went through. The
// list's edit lock is held from reading it to replacing it, so that edits by other tvk commands
// and by the program's window wait for each other instead of losing one another's work.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/edit_lock.h"
#include "tarvik/cli/arguments.h"
#include "tarvik/cli/confirmation.h"
#include "tarvik/cli/calendar_list_doc.h"
#include "tarvik/model/tarvik_doc.h"

// The whole of an editing command on FILE, and on the item at INDEX when onItem: open, select the
// item, run the document command, save; the exit status.
int EditWithCommand(const Arguments& args, unsigned commandId, std::string_view whyNot, bool onItem);

class EditSession {
public:
    // "yes" among the command's flags answers the program's questions with Yes.
    explicit EditSession(const Arguments& args);

    // Takes the edit lock of the file at path for the rest of the session, waiting for another
    // edit to end; false, with the reason told, when it did not end in time.
    bool Lock(const std::string& path);
    // Locks the list and opens it as File Open does (an iCalendar file or a vdir folder through
    // the store that saves it in place); false after a reported failure.
    bool Open(const std::string& path);
    // Starts a new list for the path as File New does; false after a reported failure.
    bool New(const std::string& path);
    // The item at a position counted from 1 in the file's order, made current as a click on its
    // row would; null, with the reason told, for a position the file does not have.
    CTarvikItem* SelectItem(const std::string& position);
    // Runs a document command when its update rule allows it. False when it is unavailable
    // (whyNot is told), refused by a question or stopped by the program's own message.
    bool Run(unsigned commandId, std::string_view whyNot);
    // Saves to the path; the exit status.
    int Save(const std::string& path);

    CTarvikDoc& Document() { return m_doc; }

private:
    void Tell(std::string_view why) const;

    std::string m_command;
    std::unique_ptr<platform::EditLock> m_lock;
    Confirmation m_confirmation;
    CalendarListDoc m_doc;
    ItemList m_fileOrder;
};
