// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/edit_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/core/message_box.h"
#include "tests/support/temp_folder.h"

using namespace std::chrono_literals;

namespace {
// An environment variable set (or, given nothing, unset) for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* previous = std::getenv(name)) m_previous = previous;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedVariable() { m_previous ? setenv(m_name, m_previous->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

// A private runtime folder in dir, as the desktop makes one.
std::string MakeRuntimeFolder(const TempFolder& dir) {
    const std::string runtime = dir.File("runtime");
    std::filesystem::create_directory(runtime);
    chmod(runtime.c_str(), 0700);
    return runtime;
}

struct RuntimeFolder : ScopedVariable {
    explicit RuntimeFolder(const std::string& folder) : ScopedVariable("XDG_RUNTIME_DIR", folder) {}
};
}  // namespace

// One list, whatever the path that names it, has one lock; it lives in the runtime folder and
// nothing appears beside the list.
TEST(EditLock, EveryPathToAListSharesOneLockKeptAwayFromTheList) {
    TempFolder dir;
    RuntimeFolder runtime(MakeRuntimeFolder(dir));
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
    RuntimeFolder runtime(MakeRuntimeFolder(dir));
    std::filesystem::create_directory(dir.File("elsewhere"));
    ASSERT_EQ(symlink(dir.File("elsewhere").c_str(), dir.File("runtime/tarvik-lists").c_str()), 0);
    platform::ScriptedMessageBoxes boxes;
    platform::EditLock lock(dir.File("list.tvk"));
    EXPECT_FALSE(lock.Locked());
    lock.ReportFailure("list.tvk");
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{61742});
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("elsewhere")));
}

// Another user cannot stop the user's edits by making the runtime folder first, nor by handing
// over theirs (su without a login): the lock goes to a private folder in the user's cache.
TEST(EditLock, ARuntimeFolderNotTheUsersAloneGivesWayToOneInTheirCache) {
    TempFolder dir;
    const bool root = geteuid() == 0;
    const std::string foreign = dir.File("foreign");
    std::filesystem::create_directory(foreign);
    chmod(foreign.c_str(), 0700);
    // As root the folder is handed to another user; otherwise the root folder is another user's.
    if (root) {
        ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
    }
    const std::string otherUsers = root ? foreign : "/";
    const std::string open = dir.File("open");
    std::filesystem::create_directory(open);
    chmod(open.c_str(), 0755);
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink(otherUsers.c_str(), dir.File("link").c_str()), 0);
    const std::string cache = dir.File("cache");
    ScopedVariable cacheHome("XDG_CACHE_HOME", cache);

    const std::optional<std::string> runtimes[] = {std::nullopt, otherUsers, open, dir.File("fifo"), dir.File("link"),
                                                    dir.File("missing"), std::string("relative")};
    for (const auto& runtime : runtimes) {
        SCOPED_TRACE(runtime.value_or("(unset)"));
        ScopedVariable variable("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(platform::EditLockFileOf(dir.File("list.tvk")).rfind(cache + "/tarvik-runtime/tarvik-lists/", 0), 0u);
        platform::EditLock lock(dir.File("list.tvk"), 0ms);
        EXPECT_TRUE(lock.Locked());
    }
    struct stat st {};
    ASSERT_EQ(stat((cache + "/tarvik-runtime").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(std::filesystem::is_empty(foreign));
    EXPECT_TRUE(std::filesystem::is_empty(open));
}
