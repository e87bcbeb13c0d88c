// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Where this user's locks and sockets live: a place that no other user can make first, replace or
// write into, so that nobody can stop the user's programs or listen in their place.
#include <string>

namespace platform {

// $XDG_RUNTIME_DIR when it is a folder of this user's alone (mode 0700, as the desktop makes it);
// otherwise, as when it is missing or another user's (su without a login), "tarvik-runtime" in the
// user's cache folder ($XDG_CACHE_HOME, or ~/.cache of the password database), when that folder is
// the user's and nobody else may write it. Throws FileException when neither can be had.
std::string UserRuntimeFolder();

}  // namespace platform
