// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A list as a vdir, the folder form of a task list that todoman, khal and vdirsyncer share: one
// file per item, named after its UID, each a VCALENDAR with one VTODO.
#include "tarvik/model/tarvik_doc.h"

#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

// Which list a vdir export writes. Each file it writes says so (X-TARVIK-LIST), since the UIDs
// come from the tasks and are alike across lists: only the files of this list are ever removed.
struct VdirExportOptions {
    std::string listIdentity;  // VdirListIdentity; empty for a list that has none, which removes nothing
    bool shareFolder = false;  // write even into a folder that holds another list's tasks
};

// The identity of the list file at listPath: a hash of its real path. Empty for standard input.
std::string VdirListIdentity(const std::string& listPath);

// Thrown, before anything is written, for a folder that holds tasks that tvk wrote for another
// list (or for none that it can tell) when shareFolder was not asked for.
class VdirHoldsAnotherList : public std::runtime_error {
public:
    VdirHoldsAnotherList();
};

// Writes the items' files into the folder (made when missing): a file is replaced, atomically,
// only when its item changed; files that this list wrote for items that are gone are removed;
// other files are left alone. The folder is synced once at the end. False after a reported
// failure.
bool ExportVdir(const ItemList& items, time_t stamp, const std::string& folder, const VdirExportOptions& options);

// The paths of the files that ImportVdir reads: every .ics file in the folder whose name does not
// start with a dot; none when the folder cannot be listed.
std::vector<std::string> VdirFilesRead(const std::string& folder);

// The items of every .ics file in the folder; an empty folder is an empty list. Throws
// IcalReadError (with the file at fault as the failure subject) or platform::FileException; a file
// that is not iCalendar is left out with a warning naming it.
OwnedItemList ImportVdir(const std::string& folder);
