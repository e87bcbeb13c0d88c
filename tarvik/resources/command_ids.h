// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Command numbers of Tarvik's menus, toolbar and keys, and the status-bar pane numbers.
// The numbers below 0xE000 are the program's own; the rest follow the platform's standard numbering.
// Plain constants at file scope, as a resource header has them, so every layer names them alike.

// The program's own commands.
constexpr unsigned ID_EDIT_ADD_ITEM = 32768;
constexpr unsigned ID_EDIT_DELETE_ITEM = 32769;
constexpr unsigned ID_EDIT_DELETE_COMPLETED = 32770;
constexpr unsigned ID_EDIT_PREVIOUS_ITEM = 32771;
constexpr unsigned ID_EDIT_NEXT_ITEM = 32772;
constexpr unsigned ID_EDIT_ITEM_COMPLETED = 32773;
constexpr unsigned ID_EDIT_PREFERENCES = 32774;
constexpr unsigned ID_VIEW_SWITCH_VIEW = 32775;
constexpr unsigned ID_VIEW_AUTO_SORT = 32776;
constexpr unsigned ID_VIEW_SORT = 32777;
constexpr unsigned ID_VIEW_SORT_OPTIONS = 32778;
constexpr unsigned ID_VIEW_SEARCH = 32779;
constexpr unsigned ID_FILE_OPEN_FOLDER = 32781;
constexpr unsigned ID_FILE_EARLIER_VERSIONS = 32790;

// File commands.
constexpr unsigned ID_FILE_NEW = 57600;
constexpr unsigned ID_FILE_OPEN = 57601;
constexpr unsigned ID_FILE_CLOSE = 57602;
constexpr unsigned ID_FILE_SAVE = 57603;
constexpr unsigned ID_FILE_SAVE_AS = 57604;
constexpr unsigned ID_FILE_PAGE_SETUP = 57605;
constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
constexpr unsigned ID_FILE_PRINT = 57607;
constexpr unsigned ID_FILE_PRINT_PREVIEW = 57608;
constexpr unsigned ID_FILE_MRU_FILE1 = 57616;
constexpr unsigned ID_FILE_MRU_FILE2 = 57617;
constexpr unsigned ID_FILE_MRU_FILE3 = 57618;
constexpr unsigned ID_FILE_MRU_FILE4 = 57619;

// Edit commands; the program gives keys to copy, cut, paste and undo but handles none of them.
constexpr unsigned ID_EDIT_CLEAR = 57632;
constexpr unsigned ID_EDIT_CLEAR_ALL = 57633;
constexpr unsigned ID_EDIT_COPY = 57634;
constexpr unsigned ID_EDIT_CUT = 57635;
constexpr unsigned ID_EDIT_FIND = 57636;
constexpr unsigned ID_EDIT_PASTE = 57637;
constexpr unsigned ID_EDIT_PASTE_LINK = 57638;
constexpr unsigned ID_EDIT_PASTE_SPECIAL = 57639;
constexpr unsigned ID_EDIT_REPEAT = 57640;
constexpr unsigned ID_EDIT_REPLACE = 57641;
constexpr unsigned ID_EDIT_SELECT_ALL = 57642;
constexpr unsigned ID_EDIT_UNDO = 57643;
constexpr unsigned ID_EDIT_REDO = 57644;

// Window commands.
constexpr unsigned ID_WINDOW_NEW = 57648;
constexpr unsigned ID_WINDOW_ARRANGE = 57649;
constexpr unsigned ID_WINDOW_CASCADE = 57650;
constexpr unsigned ID_WINDOW_TILE_HORZ = 57651;
constexpr unsigned ID_WINDOW_TILE_VERT = 57652;
constexpr unsigned ID_WINDOW_SPLIT = 57653;

// Application and help commands.
constexpr unsigned ID_APP_ABOUT = 57664;
constexpr unsigned ID_APP_EXIT = 57665;
constexpr unsigned ID_HELP_INDEX = 57666;
constexpr unsigned ID_HELP_USING = 57667;
constexpr unsigned ID_CONTEXT_HELP = 57668;
constexpr unsigned ID_HELP = 57669;
constexpr unsigned ID_DEFAULT_HELP = 57670;

// Splitter panes.
constexpr unsigned ID_NEXT_PANE = 57680;
constexpr unsigned ID_PREV_PANE = 57681;

// Status-bar panes; the key-state panes' texts are the strings of the same numbers.
constexpr unsigned ID_SEPARATOR = 0;
constexpr unsigned ID_INDICATOR_EXT = 59136;
constexpr unsigned ID_INDICATOR_CAPS = 59137;
constexpr unsigned ID_INDICATOR_NUM = 59138;
constexpr unsigned ID_INDICATOR_SCRL = 59139;
constexpr unsigned ID_INDICATOR_OVR = 59140;
constexpr unsigned ID_INDICATOR_REC = 59141;
constexpr unsigned ID_INDICATOR_VIEW = 59142;
constexpr unsigned ID_INDICATOR_COUNT = 59145;

// The status bar's panes from left to right: messages, the active view, three key states, the count.
constexpr unsigned kStatusBarIndicators[] = {ID_SEPARATOR,      ID_INDICATOR_VIEW, ID_INDICATOR_CAPS,
                                             ID_INDICATOR_NUM,  ID_INDICATOR_SCRL, ID_INDICATOR_COUNT};

// The bars' window numbers equal their View commands, so the frame can show, hide and check them.
constexpr unsigned ID_VIEW_TOOLBAR = 59392;
constexpr unsigned ID_VIEW_STATUS_BAR = 59393;
