// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Apart from the store, so that what only asks for a list's form does not bring in libical.
#include "tarvik/exchange/calendar_store.h"

#include <strings.h>
#include <sys/stat.h>

std::optional<CalendarStore::Form> CalendarStore::FormOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Form::Vdir;
    if (NamesIcsFile(path)) return Form::IcsFile;
    return std::nullopt;
}

bool CalendarStore::NamesIcsFile(const std::string& path) {
    return path.size() > kTaskFileSuffix.size() &&
           strcasecmp(path.c_str() + path.size() - kTaskFileSuffix.size(), kTaskFileSuffix.data()) == 0;
}
