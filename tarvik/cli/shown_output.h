// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// tvk show's output: the shown items as the list window's rows or as tvk export's JSON, written to
// standard output.
#include "tarvik/model/item_view.h"

#include <cstdint>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// The shown items in their shown order and, for --numbered, each one's place in the file from 1.
struct ShownItems {
    std::vector<ItemView> items;
    std::vector<uint32_t> numbers;
    size_t total = 0;  // items in the file
};

// False when standard output took less than all of it.
bool WriteShownRows(const ShownItems& shown);
bool WriteShownJson(const ShownItems& shown);

// Left to the end of the process: freeing a long list item by item takes longer than showing it.
template <class T, class... Args>
T& KeptUntilExit(Args&&... args) {
    T* kept = new T(std::forward<Args>(args)...);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_ignore_object(kept);  // so that the leak checker knows it is meant
#endif
    return *kept;
}
