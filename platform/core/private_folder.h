// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Folders that only the user may enter, for files that must not be seen or planted by others.
#include <string>

namespace platform {

// The folder, made with mode 0700 when missing, narrowed to 0700 when wider; refused with
// FileException when it is a link, not a folder or someone else's. Returns the folder.
std::string PrivateFolder(const std::string& folder);

// The file's real path when it can be found, so that every link to one file names it alike;
// else the path made absolute.
std::string RealPathOf(const std::string& path);

}  // namespace platform
