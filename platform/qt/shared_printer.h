// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The one printer of a program: Print Setup changes it and printing uses it; and how many pages
// its preview shows side by side.
class QPrinter;

namespace platform {

// Pixels an inch of printed pages: a list's rows are 16-bit pixel positions, and text stays vector.
constexpr int kPrintResolution = 300;

// At kPrintResolution whatever printer or PDF file the user chooses.
QPrinter& SharedPrinter();

// 1 or 2, as the preview last showed them; 0 until the profile or the user chose (one page).
// The program keeps it in its profile.
int& PreviewPageCount();

}  // namespace platform
