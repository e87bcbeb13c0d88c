// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Where Tarvik keeps its private profile: $XDG_CONFIG_HOME/tarvik/TARVIK.INI, with ~/.config
// standing in when the variable is unset or not an absolute path.
#include <string>

std::string TarvikProfilePath();
// Where tvk keeps what it must remember, since it only reads the profile:
// $XDG_STATE_HOME/tarvik/NAME, with ~/.local/state standing in the same way.
std::string TvkStatePath(const std::string& name);
