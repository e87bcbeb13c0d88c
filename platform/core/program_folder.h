// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Where a part installed with the running program lies.
#include <string>

// The part called name: beside the program when it is there (the build tree), else in
// pathFromFolder, relative to the program's folder (installed). Empty when the kernel does not
// say where the program is.
std::string ProgramPart(const std::string& name, const std::string& pathFromFolder);
