// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Marks an update as concerning the current item alone; it carries no data.
#include "platform/core/document.h"

class CUpdateOneItemHint : public platform::UpdateHint {};
