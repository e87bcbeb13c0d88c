// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/app_profile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {
// Composes the paths of the program's profile and of tvk's state files from the environment. Both
// path functions append their part to the folder XdgFolder picks, which falls back on HomeFolder;
// no folder is created or checked here.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

// A relative value counts as unset: XDG_CONFIG_HOME=conf with HOME=/home/u gives /home/u/.config.
std::string XdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? std::string(value) : HomeFolder() + fallbackUnderHome;
}
}  // namespace

std::string TarvikProfilePath() { return XdgFolder("XDG_CONFIG_HOME", "/.config") + "/tarvik/TARVIK.INI"; }

std::string TvkStatePath(const std::string& name) {
    return XdgFolder("XDG_STATE_HOME", "/.local/state") + "/tarvik/" + name;
}
