// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A random (version 4) UUID in lower case, the UID of a new task: no two programs that share
// a calendar can make the same one.
#include <string>

std::string RandomUuid();
