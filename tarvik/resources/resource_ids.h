// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Numbers of Tarvik's resources: the two resource sets, the dialog templates and their controls.

// Resource set 1 is the main window's (menu 1, accelerators 1, icon 1, toolbar bitmap 1, string 1);
// set 2 is a list window's (menu 2, icon 2, string 2).
constexpr int IDR_MAINFRAME = 1;
constexpr int IDR_TARVIKTYPE = 2;

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_TEXT_DISPLAY = 101;
constexpr int IDD_ITEM_FORM = 102;
constexpr int IDD_PREFERENCES = 103;
constexpr int IDD_SORT_OPTIONS = 104;
constexpr int IDD_SEARCH_OPTIONS = 105;
constexpr int IDD_EARLIER_VERSIONS = 110;

// Controls every dialog may have.
constexpr int IDC_STATIC = -1;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDC_HELP = 57669;  // the Help buttons send the Help command itself

// About box (100) and text display (101).
constexpr int IDC_TOGGLE_REVISION = 101;
constexpr int IDC_WARRANTY_INFO = 102;
constexpr int IDC_REVISION_LABEL = 103;
constexpr int IDC_TEXT = 104;
constexpr int IDC_MORE = 105;

// Item form (102).
constexpr int IDC_MONTH = 106;
constexpr int IDC_DAY = 107;
constexpr int IDC_YEAR = 108;
constexpr int IDC_URGENT = 109;
constexpr int IDC_IMPORTANT = 110;
constexpr int IDC_OPTIONAL = 111;
constexpr int IDC_TASK = 112;
constexpr int IDC_NOTE = 113;

// Sort options (104) and preferences (103).
constexpr int IDC_SORT_DATE = 114;
constexpr int IDC_SORT_PRIORITY = 115;
constexpr int IDC_SORT_TASK = 116;
constexpr int IDC_CONFIRM_DELETE = 117;
constexpr int IDC_AUTO_SORT = 118;
constexpr int IDC_SET_INITIAL_SORT_ORDER = 119;

// Search options (105); 121 to 137 are the criteria that Show All greys out.
constexpr int IDC_SHOW_ALL = 120;
constexpr int IDC_FIND_TASK = 121;
constexpr int IDC_FIND_NOTE = 122;
constexpr int IDC_SEARCH_URGENT = 123;
constexpr int IDC_SEARCH_IMPORTANT = 124;
constexpr int IDC_SEARCH_OPTIONAL = 125;
constexpr int IDC_TODAY = 126;
constexpr int IDC_THIS_WEEK = 127;
constexpr int IDC_THIS_MONTH = 128;
constexpr int IDC_THIS_RANGE = 129;
constexpr int IDC_FROM_MONTH = 130;
constexpr int IDC_FROM_DAY = 131;
constexpr int IDC_FROM_YEAR = 132;
constexpr int IDC_TO_MONTH = 133;
constexpr int IDC_TO_DAY = 134;
constexpr int IDC_TO_YEAR = 135;
constexpr int IDC_CASE_SENSITIVE = 136;
constexpr int IDC_WHOLE_WORD = 137;

// Earlier versions (110).
constexpr int IDC_VERSION_LIST = 150;
constexpr int IDC_VERSION_OPEN = 151;
constexpr int IDC_VERSION_RESTORE = 152;
constexpr int IDC_VERSION_NOTE = 153;
