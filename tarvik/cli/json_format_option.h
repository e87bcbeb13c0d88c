// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// --format of export and import: JSON is the one format, and it must be named.
#include "tarvik/cli/arguments.h"

void RequireJsonFormat(const Arguments& args);
