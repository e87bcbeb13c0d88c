// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Check boxes and radio groups exchanged with the 16-bit flags and choices that the program keeps.
#include <cstdint>

#include "platform/qt/data_exchange.h"

namespace tarvik {

inline void DDX_Check(platform::DataExchange* pDX, int nIDC, int16_t& value) {
    int wide = value;
    platform::DDX_Check(pDX, nIDC, wide);
    value = static_cast<int16_t>(wide);
}

inline void DDX_Radio(platform::DataExchange* pDX, int nIDC, int16_t& value) {
    int wide = value;
    platform::DDX_Radio(pDX, nIDC, wide);
    value = static_cast<int16_t>(wide);
}

}  // namespace tarvik
