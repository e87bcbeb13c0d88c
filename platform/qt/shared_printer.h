// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The one printer of a program: Print Setup changes it and printing uses it.
class QPrinter;

namespace platform {

// Pixels an inch of printed pages: a list's rows are 16-bit pixel positions, and text stays vector.
constexpr int kPrintResolution = 300;

// At kPrintResolution whatever printer or PDF file the user chooses.
QPrinter& SharedPrinter();

}  // namespace platform
