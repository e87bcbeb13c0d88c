// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/password_store.h"

#include <sodium.h>
#include <sys/stat.h>

#include "tests/oculix/saver/saver_test_support.h"

using namespace oculix;

namespace {

// Checks how passwords are stored, verified and changed, by calling the store directly and
// inspecting the ini file it writes. The store's functions take their strings by reference and
// wipe them, so a fresh copy is made for each call. An entry that is damaged or has foreign costs
// is treated like a missing one: the empty password passes and a new one can be set without the
// old.
class PasswordTest : public test::ControlIniTest {};

TEST_F(PasswordTest, StoredPasswordVerifiesAndIsNeverInTheFile) {
    std::string none;
    EXPECT_TRUE(VerifyPassword(none));  // no password set: only the empty one passes
    std::string guess = "x";
    EXPECT_FALSE(VerifyPassword(guess));

    std::string password = "Tr0ub4dor&3";
    ASSERT_TRUE(StorePassword(password));
    EXPECT_TRUE(password.empty());  // wiped
    const std::string ini = ReadIni();
    EXPECT_EQ(ini.find("Tr0ub4dor"), std::string::npos);
    // The entry is a self-describing Argon2id string in the [ScreenSaver] section, apart from the
    // saver's own [ScreenSaver.OCULIX] settings.
    EXPECT_NE(ini.find("[ScreenSaver]\nPassword=$argon2id$"), std::string::npos) << ini;

    // The wrong guess differs only in the case of its first letter. The empty password, accepted
    // above, must stop passing once one is stored.
    std::string right = "Tr0ub4dor&3", wrong = "tr0ub4dor&3", empty;
    EXPECT_TRUE(VerifyPassword(right));
    EXPECT_TRUE(right.empty());
    EXPECT_FALSE(VerifyPassword(wrong));
    EXPECT_FALSE(VerifyPassword(empty));
}

TEST_F(PasswordTest, ChangeChecksTheOldPasswordThenTheRetyping) {
    std::string first = "old";
    ASSERT_TRUE(StorePassword(first));
    struct Case { const char* old; const char* fresh; const char* retyped; unsigned result; };
    // The order matters, because the rows share one stored password: the first two are refused and
    // leave "old" in force, the third replaces it, and the fourth then fails with that same "old".
    const Case cases[] = {
        {"wrong", "new", "new", 1006},
        {"old", "new", "New", 1004},
        {"old", "new", "new", 0},
        {"old", "newer", "newer", 1006},  // "new" is the password now
    };
    for (const auto& c : cases) {
        std::string old = c.old, fresh = c.fresh, retyped = c.retyped;
        EXPECT_EQ(ChangePassword(old, fresh, retyped), c.result) << c.old << " " << c.fresh;
        // The strings are wiped after a refusal as well as after a success.
        EXPECT_TRUE(old.empty() && fresh.empty() && retyped.empty());
    }
    std::string now = "new";
    EXPECT_TRUE(VerifyPassword(now));
}

TEST_F(PasswordTest, StoringMakesTheFileOwnerOnlyWhateverItsModeWas) {
    for (const mode_t mode : {0644, 0666, 0700}) {
        WriteIni("[ScreenSaver.OCULIX]\nSpeed=2\n");
        ASSERT_EQ(chmod(ControlIniPath().c_str(), mode), 0);
        std::string password = "secret";
        ASSERT_TRUE(StorePassword(password)) << std::oct << mode;
        struct stat st {};
        ASSERT_EQ(stat(ControlIniPath().c_str(), &st), 0);
        // The mask drops the file type bits and keeps the permissions, so 0700 must lose its
        // execute bit and 0644 its read bits for others.
        EXPECT_EQ(st.st_mode & 07777, 0600u) << std::oct << mode;
        // Storing adds to the file and keeps the settings already there.
        EXPECT_NE(ReadIni().find("Speed=2"), std::string::npos);
    }
}

TEST_F(PasswordTest, DamagedEntryCountsAsNoneSoANewOneCanBeSet) {
    std::string first = "first";
    ASSERT_TRUE(StorePassword(first));
    // Read once before the loop, since each round overwrites the file and then stores a different
    // password.
    const std::string hash = StoredPasswordEntry();
    EXPECT_TRUE(HasStoredPassword());
    for (const std::string& damaged : DamagedPasswordEntries(hash)) {
        WriteIni("[ScreenSaver]\nPassword=" + damaged + "\n");
        EXPECT_FALSE(HasStoredPassword()) << damaged.substr(0, 80);
        // The old password is left empty, which is accepted only because the damaged entry counts
        // as none.
        std::string old, fresh = "second", retyped = "second";
        EXPECT_EQ(ChangePassword(old, fresh, retyped), 0u) << damaged.substr(0, 80);
        EXPECT_TRUE(HasStoredPassword());
        std::string now = "second";
        EXPECT_TRUE(VerifyPassword(now));
    }
}

// Costs other than the ones we write count as no password, as a damaged entry does: a huge t
// would freeze the saver while it checks, a huge m would fail every password and lock the user
// out. Checking any of these would hang or fail the test.
TEST_F(PasswordTest, OtherCostsCountAsNone) {
    std::string first = "first";
    ASSERT_TRUE(StorePassword(first));
    const std::string hash = StoredPasswordEntry();
    // Argon2 strings give memory in KiB, so libsodium's 67108864 bytes become m=65536, and the
    // whole text is "m=65536,t=2,p=1".
    const std::string ours = "m=" + std::to_string(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024) + ",t=" +
                             std::to_string(crypto_pwhash_OPSLIMIT_INTERACTIVE) + ",p=1";
    // The replacements below search for this text, and replace would throw if it were not found.
    ASSERT_NE(hash.find("$" + ours + "$"), std::string::npos) << hash;
    auto withCosts = [&](const std::string& costs) {
        std::string crafted = hash;
        return crafted.replace(crafted.find(ours), ours.size(), costs);
    };
    // Each entry changes one part of a valid hash: the costs, the "$argon2id$" prefix of 10
    // characters, or the version. Costs cheaper than ours are refused too, not just the huge ones.
    const std::string crafted[] = {
        withCosts("m=65536,t=2400,p=1"), withCosts("m=65536,t=4294967295,p=1"),
        withCosts("m=4294967295,t=2,p=1"), withCosts("m=65536,t=2,p=255"), withCosts("m=8,t=1,p=1"),
        std::string(hash).replace(0, 10, "$argon2i$"),
        std::string(hash).replace(hash.find("v=19"), 4, "v=16"),
    };
    for (const std::string& entry : crafted) {
        WriteIni("[ScreenSaver]\nPassword=" + entry + "\n");
        EXPECT_FALSE(HasStoredPassword()) << entry;
        // This is the password the hash was made from, so it fails because the entry is rejected,
        // not because the guess is wrong.
        std::string guess = "first";
        EXPECT_FALSE(VerifyPassword(guess)) << entry;
        std::string none;
        EXPECT_TRUE(VerifyPassword(none)) << entry;
    }
}

}  // namespace
