// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// tvk show of a list file as it is (sorted by date or priority at most, no search, no --due, no
// earlier version), done before tvk's commands are loaded: ICU and libical take longer to load
// than a short list takes to show.
#include <optional>

// The exit status once the list is shown; nothing for any other command line, and for a file that
// cannot be shown as it is (damaged, empty, not a regular file): the commands then show it or tell
// why not, as nothing has been written yet.
std::optional<int> ShowListQuickly(int argc, char** argv);
