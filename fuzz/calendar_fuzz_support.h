// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What the calendar fuzz targets share: one time zone for every run (times in a zone become
// local days), a check that aborts with its reason, and a list's items borrowed.
#include "tarvik/model/tarvik_doc.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

inline void Require(bool condition, const char* target, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

inline ItemList Borrowed(const OwnedItemList& items) {
    ItemList list;
    for (const auto& item : items) list.push_back(item.get());
    return list;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "America/New_York", 1);
    tzset();
    return 0;
}
