// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/edit_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/core/message_box.h"
#include "tests/support/temp_folder.h"

using namespace std::chrono_literals;

namespace {
// The runtime folder of the test for as long as it lives.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const std::string& folder) {
        if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) m_previous = previous;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    ~RuntimeFolder() {
        if (m_previous)
            setenv("XDG_RUNTIME_DIR", m_previous->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

private:
    std::optional<std::string> m_previous;
};
}  // namespace

// One list, whatever the path that names it, has one lock; it lives in the runtime folder and
// nothing appears beside the list.
TEST(EditLock, EveryPathToAListSharesOneLockKeptAwayFromTheList) {
    TempFolder dir;
    std::filesystem::create_directory(dir.File("runtime"));
    RuntimeFolder runtime(dir.File("runtime"));
    std::filesystem::create_directory(dir.File("lists"));
    const std::string list = dir.File("lists/list.tvk");
    WriteBytes(list, "x");
    ASSERT_EQ(symlink("list.tvk", dir.File("lists/link.tvk").c_str()), 0);

    EXPECT_EQ(platform::EditLockFileOf(dir.File("lists/link.tvk")), platform::EditLockFileOf(list));
    EXPECT_EQ(platform::EditLockFileOf(dir.File("lists/../lists/list.tvk")), platform::EditLockFileOf(list));
    EXPECT_NE(platform::EditLockFileOf(dir.File("lists/other.tvk")), platform::EditLockFileOf(list));
    EXPECT_EQ(platform::EditLockFileOf(list).rfind(dir.File("runtime/tarvik-lists/"), 0), 0u);

    platform::ScriptedMessageBoxes boxes;
    platform::EditLock first(list);
    ASSERT_TRUE(first.Locked());
    platform::EditLock second(dir.File("lists/link.tvk"), 50ms);
    EXPECT_FALSE(second.Locked());
    second.ReportFailure("link.tvk");
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{61741});
    EXPECT_EQ(NamesIn(dir.File("lists")), (std::vector<std::string>{"link.tvk", "list.tvk"}));
}

// A lock folder that is not the user's own, such as a link planted in its place, is not used.
TEST(EditLock, ALockFolderThatIsNotPrivateIsRefused) {
    TempFolder dir;
    std::filesystem::create_directory(dir.File("runtime"));
    std::filesystem::create_directory(dir.File("elsewhere"));
    ASSERT_EQ(symlink(dir.File("elsewhere").c_str(), dir.File("runtime/tarvik-lists").c_str()), 0);
    RuntimeFolder runtime(dir.File("runtime"));
    platform::ScriptedMessageBoxes boxes;
    platform::EditLock lock(dir.File("list.tvk"));
    EXPECT_FALSE(lock.Locked());
    lock.ReportFailure("list.tvk");
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{61742});
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("elsewhere")));
}
