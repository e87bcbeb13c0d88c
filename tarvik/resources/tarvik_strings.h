// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The to-do program's string table; numbers that code refers to by name are below.

// Registers every text of the table with the platform's string table.
void RegisterTarvikStrings();

enum : unsigned {
    IDS_ENTER_MONTH = 4,
    IDS_ENTER_DAY = 5,
    IDS_ENTER_YEAR = 6,
    IDS_NO_ITEMS_FOUND = 17,
    IDS_OLD_FILE_VERSION = 25,
    IDS_PRIORITY_URGENT = 109,
    IDS_PRIORITY_IMPORTANT = 110,
    IDS_PRIORITY_OPTIONAL = 111,

    // The list window: its title, Switch View, the row limit, the printed list's headings and page.
    IDS_APP_TITLE = 1,
    IDS_SWITCH_VIEW = 12,
    IDS_TO_ITEM_VIEW = 13,
    IDS_TO_LIST_VIEW = 14,
    IDS_ROW_LIMIT_EXCEEDED = 16,
    IDS_HEADING_COMPLETED = 19,
    IDS_HEADING_NOTE = 20,
    IDS_HEADING_DATE = 21,
    IDS_HEADING_PRIORITY = 22,
    IDS_HEADING_TASK = 23,
    IDS_PAGE_NUMBER = 24,
    IDS_INDICATOR_VIEW = 59142,
    IDS_INDICATOR_ITEM = 59143,
    IDS_INDICATOR_LIST = 59144,

    // The exception report: its format, the titles, the texts per kind and per cause.
    IDS_EXCEPTION_FORMAT = 1024,
    IDS_EXCEPTION_TITLE = 1025,
    IDS_MEMORY_EXCEPTION_TITLE = 1027,
    IDS_NOT_SUPPORTED_EXCEPTION_TITLE = 1028,
    IDS_ARCHIVE_EXCEPTION_TITLE = 1029,
    IDS_FILE_EXCEPTION_TITLE = 1030,
    IDS_RESOURCE_EXCEPTION_TITLE = 1031,
    IDS_UNKNOWN_EXCEPTION = 1040,
    IDS_MEMORY_EXCEPTION = 1042,
    IDS_NOT_SUPPORTED_EXCEPTION = 1043,
    IDS_ARCHIVE_EXCEPTION = 1044,
    IDS_FILE_EXCEPTION = 1045,
    IDS_RESOURCE_EXCEPTION = 1046,
    IDS_ARCHIVE_CAUSE_BASE = 1055,  // + cause 1..7
    IDS_FILE_CAUSE_BASE = 1071,     // + cause 1..14

    IDS_LOW_RESOURCES = 1033,

    // Failures of opening and saving list files, with the path for %1.
    IDS_INVALID_FILENAME = 61696,
    IDS_FAILED_TO_OPEN_DOC = 61697,
    IDS_FAILED_TO_SAVE_DOC = 61698,
    IDS_FILE_BAD_FORMAT = 61728,
    IDS_FILE_NOT_FOUND = 61729,
    IDS_FILE_DISK_FULL = 61730,
    IDS_FILE_SHARING_READ = 61731,
    IDS_FILE_SHARING_WRITE = 61732,
    IDS_FILE_GENERIC_READ = 61733,
    IDS_FILE_GENERIC_WRITE = 61734,
    IDS_FILE_NOT_REGULAR = 61740,
};
