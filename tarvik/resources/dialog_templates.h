// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Tarvik's dialog templates in dialog units: the about box (100), the text display (101), the item
// form (102), preferences (103), sort options (104) and search options (105).
#include "platform/core/dialog_template.h"

namespace tarvik {

// Throws std::invalid_argument for a number that names no template.
const platform::DialogTemplate& GetDialogTemplate(int id);

}  // namespace tarvik
