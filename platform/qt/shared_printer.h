// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The one printer of a program: Print Setup changes it and printing uses it.
class QPrinter;

namespace platform {

QPrinter& SharedPrinter();

}  // namespace platform
