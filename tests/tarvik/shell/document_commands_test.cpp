// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Sort Options and Search run from the document's commands with the real dialogs.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "tests/tarvik/shell/dialog_driver.h"

#include "platform/core/clock.h"
#include "platform/core/command_target.h"
#include "platform/core/message_box.h"
#include "platform/core/resource_probe.h"
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/application_dialogs.h"
#include "tarvik/shell/shell_document_dialogs.h"

using namespace tarvik;

namespace {

// Runs the document's Search, Sort Options and Delete Item commands and checks what the document
// holds afterwards, with real dialogs worked as a user would and message boxes answered by script.
// A test arms WhenModal first and then calls Run, because the command does not return until its
// dialog closes; the armed action works the controls and has to close the dialog itself. The
// dialogs' registration and AppSettings outlive a single test, so the destructor puts both back.
class DocumentCommandsTest : public testing::Test {
protected:
    DocumentCommandsTest() : clock(platform::FixedClock::LocalNoon(1994, 5, 10)) {
        SetDocumentDialogs(&dialogs);
        Add("call Bob", PRIORITY_URGENT, MakeDate(5, 3, 1994));
        Add("buy milk", PRIORITY_OPTIONAL, MakeDate(5, 1, 1994));
        Add("call Ann", PRIORITY_IMPORTANT, MakeDate(5, 2, 1994));
        // Index 2 is "call Ann", the last item, so a test can tell a kept current item from one
        // set back to 0.
        doc.m_nCurrent = 2;
    }
    ~DocumentCommandsTest() override {
        // Members are destroyed only after this body has run, so the registration is withdrawn
        // while dialogs still exists.
        SetDocumentDialogs(nullptr);
        AppSettings() = {};
    }

    void Add(const char* task, int16_t priority, PackedDate date) {
        auto item = std::make_unique<CTarvikItem>();
        item->m_strTask = task;
        item->m_nPriority = priority;
        item->m_date = date;
        // The raw pointer is taken before the move below; after it, item is empty and a null would
        // go into the shown list. m_allItems owns the items, m_shownItems only points at them.
        doc.m_shownItems.push_back(item.get());
        doc.m_allItems.push_back(std::move(item));
    }
    void Run(unsigned command) { ASSERT_TRUE(platform::CommandRoute{&doc}.Execute(command)); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> tasks;
        for (const CTarvikItem* item : doc.m_shownItems) tasks.emplace_back(item->m_strTask);
        return tasks;
    }
    std::vector<std::string> All() const {
        std::vector<std::string> tasks;
        for (const auto& item : doc.m_allItems) tasks.emplace_back(item->m_strTask);
        return tasks;
    }

    platform::FixedClock clock;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedResourceProbe probe;
    ShellDocumentDialogs dialogs;
    // Declared last, so it is destroyed first, while the clock, the message boxes and the dialogs
    // are still there.
    CTarvikDoc doc;
};

}  // namespace

TEST_F(DocumentCommandsTest, SearchTakesTheCriteriaBackOnOkAndFilters) {
    WhenModal([](QDialog& search) {
        EXPECT_TRUE(Control<QCheckBox>(search, IDC_SHOW_ALL)->isChecked());
        for (int id : {IDC_SEARCH_URGENT, IDC_SEARCH_IMPORTANT, IDC_SEARCH_OPTIONAL})
            EXPECT_TRUE(Control<QCheckBox>(search, id)->isChecked()) << id;
        // Each click on a box toggles it: Show All and Important were found checked just above and
        // are cleared, while Whole Word goes from off to on.
        ClickOn(Control(search, IDC_SHOW_ALL));
        ClickOn(Control(search, IDC_FIND_TASK));
        QTest::keyClicks(search.focusWidget(), "call");
        ClickOn(Control(search, IDC_SEARCH_IMPORTANT));
        ClickOn(Control(search, IDC_WHOLE_WORD));
        ClickOn(Control(search, IDOK));
    });
    Run(ID_VIEW_SEARCH);
    EXPECT_EQ(doc.m_bShowAll, 0);
    EXPECT_EQ(doc.m_strFindTask, "call");
    EXPECT_EQ(doc.m_nPriorityMask, SHOW_URGENT | SHOW_OPTIONAL);
    EXPECT_EQ(doc.m_nDateMode, DATE_RANGE);
    EXPECT_EQ(doc.m_dateFrom, DATE_UNSET);
    EXPECT_EQ(doc.m_bWholeWord, 1);
    // "buy milk" fails the text and "call Ann" the mask, since Important was cleared, which leaves
    // one of the three.
    EXPECT_EQ(Shown(), std::vector<std::string>{"call Bob"});
    // The old index 2 would lie past the end of a list of one, and its item is now hidden, so the
    // first shown item becomes current.
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_TRUE(boxes.Ids().empty());
    EXPECT_FALSE(doc.IsModified());

    WhenModal([](QDialog& search) {  // the dialog opens with what the list now holds
        EXPECT_FALSE(Control<QCheckBox>(search, IDC_SHOW_ALL)->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(search, IDC_SEARCH_IMPORTANT)->isChecked());
        EXPECT_EQ(Control<QLineEdit>(search, IDC_FIND_TASK)->text(), "call");
        EXPECT_TRUE(Control(search, IDC_FIND_TASK)->isEnabled());
        PressKey(search, Qt::Key_Escape);
    });
    Run(ID_VIEW_SEARCH);
}

TEST_F(DocumentCommandsTest, SearchCancelledLeavesCriteriaListAndCurrentItem) {
    WhenModal([](QDialog& search) {
        ClickOn(Control(search, IDC_SHOW_ALL));
        ClickOn(Control(search, IDC_FIND_NOTE));
        QTest::keyClicks(search.focusWidget(), "milk");
        ClickOn(Control(search, IDC_SEARCH_URGENT));
        ClickOn(Control(search, IDCANCEL));
    });
    Run(ID_VIEW_SEARCH);
    EXPECT_EQ(doc.m_bShowAll, 1);
    EXPECT_TRUE(doc.m_strFindNote.empty());
    EXPECT_EQ(doc.m_nPriorityMask, SHOW_URGENT | SHOW_IMPORTANT | SHOW_OPTIONAL);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"call Bob", "buy milk", "call Ann"}));
    EXPECT_EQ(doc.GetCurrentIndex(), 2);
}

TEST_F(DocumentCommandsTest, SortOptionsSortsByTheChosenKeyOnOkOnly) {
    doc.m_nSortKey = SORT_BY_DATE;
    WhenModal([](QDialog& sort) {
        EXPECT_TRUE(Control<QRadioButton>(sort, IDC_SORT_DATE)->isChecked());
        PressKey(sort, Qt::Key_T);
        PressKey(sort, Qt::Key_Escape);
    });
    Run(ID_VIEW_SORT_OPTIONS);
    EXPECT_EQ(doc.m_nSortKey, SORT_BY_DATE);
    // The tasks stand as they were added, with dates running 3, 1, 2. That is neither date order
    // nor task order, so a sort in spite of Escape would show here.
    EXPECT_EQ(All(), (std::vector<std::string>{"call Bob", "buy milk", "call Ann"}));

    WhenModal([](QDialog& sort) {
        PressKey(sort, Qt::Key_T);
        ClickOn(Control(sort, IDOK));
    });
    Run(ID_VIEW_SORT_OPTIONS);
    EXPECT_EQ(doc.m_nSortKey, SORT_BY_TASK);
    EXPECT_EQ(All(), (std::vector<std::string>{"buy milk", "call Ann", "call Bob"}));
    // "call Ann" was current at the start and now stands at index 1; the 0 shows that a sort
    // selects the first item and does not follow the one that was current.
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
}

TEST_F(DocumentCommandsTest, ConfirmDeleteTurnedOffInPreferencesActsAtOnceOnOpenLists) {
    constexpr unsigned kConfirmDelete = 10;
    AppSettings().m_bConfirmDelete = 1;
    boxes.Answer(platform::IDNO);
    Run(ID_EDIT_DELETE_ITEM);
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{kConfirmDelete});
    EXPECT_EQ(doc.GetItemCount(), 3);

    WhenModal([](QDialog& preferences) {
        PressKey(preferences, Qt::Key_D);  // "Confirm Before &Deleting Items"
        PressKey(preferences, Qt::Key_Return);
    });
    EditPreferences(AppSettings());
    // Forgets the id recorded by the first deletion, so that an empty record below means that the
    // second one asked nothing.
    boxes.Clear();
    Run(ID_EDIT_DELETE_ITEM);
    EXPECT_TRUE(boxes.Ids().empty());
    EXPECT_EQ(doc.GetItemCount(), 2);
}
