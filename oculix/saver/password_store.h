// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The saver password, kept under "Password" in section "ScreenSaver" of control.ini as an
// Argon2id hash string. The clear text is never written or kept: every function wipes the
// buffers it is given before it returns.
#include <string>

namespace oculix {

// Stores the hash of password; false when it could not be hashed or written.
bool StorePassword(std::string& password);
// True when a password is stored. An entry that is not a whole hash string counts as none, so
// that a damaged file cannot lock the user out: a new password can then be set.
bool HasStoredPassword();
// True when candidate is the stored password; with none stored, only the empty text is.
bool VerifyPassword(std::string& candidate);

// Overwrites a buffer that held a password, then empties it.
void WipePassword(std::string& buffer);

// The change-password dialog's rule: 0 when the new password was stored, otherwise the string id
// of the message to show (1006 a wrong old password, 1004 new and retyped differ,
// IDS_PASSWORD_NOT_STORED when the new one could not be kept, IDS_SETTINGS_TOO_LARGE when that is
// because the settings file is too large to be written; the last two take its path as %1).
constexpr unsigned IDS_PASSWORD_NOT_STORED = 1010;
constexpr unsigned IDS_SETTINGS_TOO_LARGE = 1011;
unsigned ChangePassword(std::string& oldPassword, std::string& newPassword, std::string& retyped);

}  // namespace oculix
