// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The program's icons, embedded in the shell, by the number that the templates name them with.
#include <QPixmap>
#include <string>

namespace tarvik {

// An empty picture for a number that names no icon.
QPixmap ProgramIcon(const std::string& number);

}  // namespace tarvik
