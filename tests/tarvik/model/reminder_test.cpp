// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/app_profile.h"
#include "tarvik/model/reminder_memory.h"
#include "tarvik/model/reminder_text.h"
#include "tests/tarvik/model/profile_folder.h"

#include <gtest/gtest.h>

namespace {
// Checks the wording of due-task reminders and the memory that allows one reminder a day for a
// list. The text tests build a DueItems through Items and compare the finished strings exactly,
// including line breaks. The memory tests first move the config folder to a fresh one, so what
// they record or read cannot come from an earlier test.
const PackedDate kToday = MakeDate(1, 2, 2027);

// DueItems holds plain pointers, so the Items object must outlive the DueItems it made. A second
// Due call only appends to owned; the items themselves sit on the heap and keep their addresses
// when the vector grows.
struct Items {
    std::vector<std::unique_ptr<CTarvikItem>> owned;
    DueItems Due(int today, int overdue) {
        DueItems due;
        // Today's items come first and the overdue ones last: Due(6, 1) gives Task 1 to Task 6
        // dated 1/02/2027 and Task 7 dated 12/24/2026.
        for (int i = 0; i < today + overdue; ++i) {
            owned.push_back(std::make_unique<CTarvikItem>(i < today ? kToday : MakeDate(12, 24, 2026)));
            owned.back()->m_strTask = "Task " + std::to_string(i + 1);
            due.items.push_back(owned.back().get());
        }
        due.nOverdue = overdue;
        return due;
    }
};
}  // namespace

TEST(ReminderText, SummaryCountsTodayAndOverdue) {
    struct Case { int today, overdue; const char* summary; };
    const Case cases[] = {
        {3, 1, "sample.tvk: 3 tasks due today, 1 overdue"},
        {1, 0, "sample.tvk: 1 task due today"},
        {0, 2, "sample.tvk: 2 tasks overdue"},
        {1, 1, "sample.tvk: 1 task due today, 1 overdue"},
    };
    for (const Case& c : cases) {
        Items items;
        EXPECT_EQ(ReminderFor("sample.tvk", items.Due(c.today, c.overdue)).summary, c.summary);
    }
}

TEST(ReminderText, BodyNamesTheFirstTasksWithTheirDatesInUtf8) {
    Items items;
    DueItems due = items.Due(6, 1);
    due.items[0]->m_strTask = "Caf\xE9";  // Windows-1252
    // A year of -1 means no year, which prints as "12/25/". Seven items are due and the body names
    // five, hence "and 2 more".
    due.items[1]->m_date = MakeDate(12, 25, -1);
    const ReminderText text = ReminderFor("l.tvk", due);
    EXPECT_EQ(text.body, "1/02/2027  Caf\xC3\xA9\n12/25/  Task 2\n1/02/2027  Task 3\n1/02/2027  Task 4\n"
                         "1/02/2027  Task 5\nand 2 more");
    EXPECT_EQ(ReminderLines("l.tvk", items.Due(1, 1)), "l.tvk: 1 task due today, 1 overdue\n"
                                                       "  1/02/2027  Task 1\n  12/24/2026  Task 2\n");
}

TEST(ReminderText, EscapeMarkupLeavesNoTagOrEntity) {
    EXPECT_EQ(EscapeMarkup("<b>Tom & Jerry</b>"), "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;");
}

TEST(ReminderMemory, OncePerDayPerListInEitherFileUnderItsRealPath) {
    ProfileFolder folder;
    setenv("XDG_STATE_HOME", (folder.Dir().Path() / "state").c_str(), 1);
    const std::string list = folder.Dir().File("a.tvk"), other = folder.Dir().File("b.tvk");
    WriteBytes(list, "");
    // This path leads through sub, so that folder must exist before the path can resolve to a.tvk.
    const std::string sameList = folder.Dir().Path().string() + "/./sub/../a.tvk";
    std::filesystem::create_directories(folder.Dir().Path() / "sub");

    EXPECT_FALSE(RemindedToday(list, kToday));
    ASSERT_TRUE(RecordReminder(TvkReminderMemoryPath(), list, kToday));
    EXPECT_TRUE(RemindedToday(sameList, kToday));
    EXPECT_FALSE(RemindedToday(other, kToday));
    EXPECT_FALSE(RemindedToday(list, MakeDate(1, 3, 2027)));  // the next day reminds again

    // The second list is recorded in the profile instead of the state file, and RemindedToday must
    // find it there as well.
    ASSERT_TRUE(RecordReminder(TarvikProfilePath(), other, kToday));
    EXPECT_TRUE(RemindedToday(other, kToday));
    unsetenv("XDG_STATE_HOME");
}

TEST(ReminderMemory, TheProfileTurnsRemindersOff) {
    ProfileFolder folder;
    EXPECT_TRUE(RemindersOn());
    folder.Write("[Settings]\nReminders=0\n");
    EXPECT_FALSE(RemindersOn());
}
