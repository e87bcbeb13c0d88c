// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/password_store.h"

#include <sodium.h>

#include <initializer_list>
#include <vector>

#include "oculix/engine/saver_settings.h"
#include "oculix/saver/library_strings.h"
#include "platform/core/profile.h"

namespace oculix {
namespace {

// The base64 length of the 32-byte hash at the end of every hash string we write.
constexpr size_t HASH_TEXT_LENGTH = 43;

// How every hash string we write begins: the algorithm, its version and our costs.
std::string OurParameters() {
    return std::string(crypto_pwhash_argon2id_STRPREFIX) + "v=19$m=" +
           std::to_string(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024) + ",t=" +
           std::to_string(crypto_pwhash_OPSLIMIT_INTERACTIVE) + ",p=1$";
}

// An Argon2id hash string with the costs we write that decodes whole, with a hash as long as
// ours: one cut short may still decode but could never verify, and other costs could make
// checking take for ever or fail every password.
bool IsHashString(const std::string& text) {
    if (text.size() >= crypto_pwhash_STRBYTES || text.find('\0') != std::string::npos) return false;
    if (!text.starts_with(OurParameters())) return false;
    if (crypto_pwhash_str_needs_rehash(text.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    return text.size() - text.rfind('$') - 1 == HASH_TEXT_LENGTH;
}

// The stored hash; empty when none is stored or the entry is damaged, which counts as no password.
std::string StoredHash() {
    if (sodium_init() < 0) return {};
    std::string hash =
        platform::GetProfileString(ControlIniPath(), LibraryStrings.passwordSection, LibraryStrings.passwordKey);
    if (!IsHashString(hash)) WipePassword(hash);
    return hash;
}

// Wipes every buffer it was given when it goes out of scope, whichever way the caller returns.
class Wiper {
public:
    explicit Wiper(std::initializer_list<std::string*> buffers) : m_buffers(buffers) {}
    ~Wiper() {
        for (std::string* buffer : m_buffers) WipePassword(*buffer);
    }

private:
    std::vector<std::string*> m_buffers;
};

}  // namespace

void WipePassword(std::string& buffer) {
    if (!buffer.empty()) sodium_memzero(buffer.data(), buffer.size());
    buffer.clear();
    buffer.shrink_to_fit();
}

bool StorePassword(std::string& password) {
    Wiper wipe{&password};
    if (sodium_init() < 0) return false;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    return platform::WriteProfileString(ControlIniPath(), LibraryStrings.passwordSection, LibraryStrings.passwordKey,
                                        hash, 0600, platform::ExistingMode::Replace);
}

bool HasStoredPassword() { return !StoredHash().empty(); }

bool VerifyPassword(std::string& candidate) {
    Wiper wipe{&candidate};
    const std::string hash = StoredHash();
    if (hash.empty()) return candidate.empty();
    return crypto_pwhash_str_verify(hash.c_str(), candidate.data(), candidate.size()) == 0;
}

unsigned ChangePassword(std::string& oldPassword, std::string& newPassword, std::string& retyped) {
    Wiper wipe{&oldPassword, &newPassword, &retyped};
    if (!VerifyPassword(oldPassword)) return 1006;
    if (newPassword != retyped) return 1004;
    if (StorePassword(newPassword)) return 0;
    return platform::ProfileTooLarge(ControlIniPath()) ? IDS_SETTINGS_TOO_LARGE : IDS_PASSWORD_NOT_STORED;
}

}  // namespace oculix
