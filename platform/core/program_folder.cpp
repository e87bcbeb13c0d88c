// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/program_folder.h"

#include <unistd.h>

// Finds the running program's folder through /proc/self/exe and builds the part's path from it,
// checking only the place beside the program for existence.
std::string ProgramPart(const std::string& name, const std::string& pathFromFolder) {
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    // readlink cuts a long path silently, so a completely filled buffer is refused.
    if (length <= 0 || static_cast<size_t>(length) >= self.size()) return {};
    self.resize(static_cast<size_t>(length));
    const std::string folder = self.substr(0, self.rfind('/') + 1);
    const std::string beside = folder + name;
    if (::access(beside.c_str(), F_OK) == 0) return beside;
    return folder + pathFromFolder + "/" + name;
}
