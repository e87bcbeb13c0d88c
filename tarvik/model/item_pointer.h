// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The item an element of either of the document's lists points to, so that list code is written once.
#include "tarvik/model/tarvik_item.h"

#include <memory>

inline CTarvikItem* ItemPointer(const std::unique_ptr<CTarvikItem>& item) { return item.get(); }
inline CTarvikItem* ItemPointer(CTarvikItem* item) { return item; }
