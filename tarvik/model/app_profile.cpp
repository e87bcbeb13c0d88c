// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/app_profile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {
// Finds the profile's path from the environment: without an absolute XDG_CONFIG_HOME, HomeFolder
// tries a non-empty HOME, then the real user's password entry, and ends at "/", so there is always
// a path.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}
}  // namespace

std::string TarvikProfilePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder = config && config[0] == '/' ? std::string(config) : HomeFolder() + "/.config";
    return folder + "/tarvik/TARVIK.INI";
}
