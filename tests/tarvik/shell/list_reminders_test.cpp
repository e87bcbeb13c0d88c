// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/list_reminders.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/clock.h"
#include "platform/core/message_box.h"
#include "platform/core/profile.h"
#include "tarvik/model/app_profile.h"
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/shell/list_window.h"
#include "tarvik/shell/main_frame.h"
#include "tests/tarvik/model/profile_folder.h"

namespace {

// Takes every notification at once, as a service does, and keeps what it was asked.
class TakenNotifications : public platform::DesktopNotifications {
public:
    // Shown goes out before Notify returns, so the sender gets the id while still inside its own
    // call. Ids count up from 1: the first request turns lastId from 0 to 1 and pairs that with
    // the sender's tag.
    void Notify(const QString& summary, const QString& body, quint64 tag) override {
        summaries.push_back(summary.toStdString());
        bodies.push_back(body.toStdString());
        emit Shown(tag, ++lastId);
    }
    void Close(uint id) override { closed.push_back(id); }
    std::vector<std::string> summaries, bodies;
    std::vector<uint> closed;
    uint lastId = 0;
};

// std::tm counts years from 1900 and months from 0, so 2027, 1, 2, 23, 59 becomes tm_year 127 and
// tm_mon 0. A tm_isdst of -1 leaves it to mktime to find out whether daylight saving time applies
// on that date.
std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900, tm.tm_mon = month - 1, tm.tm_mday = day, tm.tm_hour = hour, tm.tm_min = minute;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// sample.tvk on 2 January 2027: its four open dated items are overdue.
class ListRemindersTest : public testing::Test {
protected:
    ListRemindersTest() : templateOwned(tarvik::CreateListTemplate()), docTemplate(*templateOwned) {
        // Set before a list is opened, so that whatever looks up the state folder from then on
        // finds the test's own.
        setenv("XDG_STATE_HOME", (profile.Dir().Path() / "state").c_str(), 1);
        list = profile.Dir().File("sample.tvk");
        std::filesystem::copy_file(TEST_FIXTURES_DIR "/sample.tvk", list);
        frame.LoadFrame();
        frame.SetDocTemplate(&docTemplate);
    }
    ~ListRemindersTest() override {
        // A destructor's body runs before the members go, so the lists close while the frame, the
        // notifications and the clock still exist.
        docTemplate.CloseAllDocuments();
        unsetenv("XDG_STATE_HOME");
    }
    CTarvikDoc* Open() { return static_cast<CTarvikDoc*>(docTemplate.OpenDocumentFile(list)); }
    // Lists remind a moment after they open or are read again.
    static void WaitAMoment() { QTest::qWait(700); }

    platform::ScriptedMessageBoxes boxes;
    ProfileFolder profile;
    // One minute before midnight: a step to 0:01 on 3 January is a new day although just two
    // minutes pass.
    platform::FixedClock clock{LocalTime(2027, 1, 2, 23, 59)};
    // Must stay declared ahead of docTemplate, because members are initialized in this order and
    // the reference is bound to what this pointer owns.
    std::unique_ptr<platform::MultiDocTemplate> templateOwned;
    platform::MultiDocTemplate& docTemplate;
    CMainFrame frame;
    TakenNotifications notifications;
    std::string list;
};

}  // namespace

TEST_F(ListRemindersTest, AListRemindsOnceADayAcrossARestartAndAgainAfterMidnight) {
    auto reminders = std::make_unique<tarvik::ListReminders>(docTemplate, notifications);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(notifications.summaries.empty());  // not before the list is on the screen
    WaitAMoment();
    ASSERT_EQ(notifications.summaries, std::vector<std::string>{"sample.tvk: 4 tasks overdue"});
    // The one notification names the items in the order of the list, not by date: 3/31 comes after
    // 5/01.
    EXPECT_EQ(notifications.bodies[0], "3/14/2026  Call the plumber about the kitchen sink\n4/02/2026  Renew passport\n"
                                       "5/01/2026  Clean out the garage\n3/31/2026  Send invoice to client");
    reminders->RemindAll();
    reminders->CheckDayChange();
    EXPECT_EQ(notifications.summaries.size(), 1u);

    // The program starts again the same day: the profile remembers.
    reminders = std::make_unique<tarvik::ListReminders>(docTemplate, notifications);
    // The list is already open, so there is no moment to wait for. The new object has sent nothing
    // itself, and the count still stays at 1.
    reminders->RemindAll();
    EXPECT_EQ(notifications.summaries.size(), 1u);

    clock.Set(LocalTime(2027, 1, 3, 0, 1));
    reminders->CheckDayChange();
    EXPECT_EQ(notifications.summaries.size(), 2u);
    reminders->CheckDayChange();
    reminders->RemindAll();
    EXPECT_EQ(notifications.summaries.size(), 2u);
}

TEST_F(ListRemindersTest, TheProfileTurnsRemindersOffAndAListWithNothingDueIsQuiet) {
    tarvik::ListReminders reminders(docTemplate, notifications);
    profile.Write("[Settings]\nReminders=0\n");
    ASSERT_TRUE(Open());
    WaitAMoment();
    EXPECT_TRUE(notifications.summaries.empty());

    // With Reminders=0 gone from the profile, only the clock can keep this second half quiet.
    profile.Write("");
    clock.Set(LocalTime(2026, 1, 1, 12, 0));  // before every date of the list
    reminders.RemindAll();
    EXPECT_TRUE(notifications.summaries.empty());
}

TEST_F(ListRemindersTest, TheDefaultActionClosesItsNotificationAndAsksForItsList) {
    tarvik::ListReminders reminders(docTemplate, notifications);
    std::vector<std::string> asked;
    QObject::connect(&reminders, &tarvik::ListReminders::ShowDueRequested, [&](const std::string& path) { asked.push_back(path); });
    ASSERT_TRUE(Open());
    WaitAMoment();
    // One reminder was shown, so lastId is 1 and this signal carries 8, an id that was never
    // handed out. It must neither ask for a list nor close anything.
    emit notifications.DefaultActionInvoked(notifications.lastId + 7);  // another program's
    emit notifications.DefaultActionInvoked(notifications.lastId);
    EXPECT_EQ(asked, std::vector<std::string>{list});
    EXPECT_EQ(notifications.closed, std::vector<uint>{notifications.lastId});
}

TEST_F(ListRemindersTest, AListClosedBeforeItsReminderIsLeftAlone) {
    tarvik::ListReminders reminders(docTemplate, notifications);
    ASSERT_TRUE(Open());
    // The list goes while its reminder is still pending; the wait then lets that moment pass
    // without it.
    docTemplate.CloseAllDocuments();
    WaitAMoment();
    EXPECT_TRUE(notifications.summaries.empty());
}

TEST_F(ListRemindersTest, TheFirstDueItemBecomesCurrentEvenWhenTheSearchHidesIt) {
    CTarvikDoc* doc = Open();
    ASSERT_TRUE(doc);
    doc->m_bShowAll = 0;
    doc->m_strFindTask = "garage";  // shows only the third of the due items
    doc->ApplyFilter();
    ASSERT_EQ(doc->GetShownCount(), 1);
    tarvik::MakeFirstDueItemCurrent(*doc);
    // The search would keep the first due item out of the shown ones, so the call goes back to
    // showing everything: from one item to eight.
    EXPECT_EQ(doc->m_bShowAll, 1);
    ASSERT_EQ(doc->GetShownCount(), 8);
    EXPECT_EQ(doc->GetCurrentItem()->m_strTask, "Call the plumber about the kitchen sink");

    // Moves the current item away, so that the next call has to choose one itself.
    doc->SetCurrentIndex(4);
    clock.Set(LocalTime(2026, 4, 1, 12, 0));  // the plumber is overdue, the passport not yet
    // On 1 April 2026 the dates 3/14 and 3/31 have passed, 4/02 and 5/01 have not. With the
    // plumber completed, the invoice of 3/31 is the first one left.
    doc->m_allItems[0]->m_bCompleted = 1;
    tarvik::MakeFirstDueItemCurrent(*doc);
    EXPECT_EQ(doc->GetCurrentItem()->m_strTask, "Send invoice to client");
}
