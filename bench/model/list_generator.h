// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Large to-do lists for benchmarks, the same for the same seed on every machine: tasks of 10-50
// characters, notes of 0-500 with line breaks, dates over four decades with some parts not set,
// every priority, about a quarter completed.
#include "tarvik/model/tarvik_doc.h"

#include <cstdint>
#include <string>

OwnedItemList MakeLargeList(size_t count, uint32_t seed = 1994);
// The list as a list file's bytes.
std::string LargeListFileBytes(size_t count, uint32_t seed = 1994);
