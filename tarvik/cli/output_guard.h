// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// An output that is one of the command's inputs would replace what it reads (a list printed or
// exported over itself is gone): such a command is refused before it writes anything.
#include <string>
#include <vector>

// True, after telling it on the failure line, when out is the same file (device and inode, by
// whatever name or link) as one of inputs. "-" is never a file here.
bool OutputIsInput(const std::string& out, const std::vector<std::string>& inputs);
