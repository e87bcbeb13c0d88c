// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Where Tarvik keeps its private profile: $XDG_CONFIG_HOME/tarvik/TARVIK.INI, with ~/.config
// standing in when the variable is unset or not an absolute path.
#include <string>

std::string TarvikProfilePath();
