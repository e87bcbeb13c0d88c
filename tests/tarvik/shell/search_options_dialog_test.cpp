// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include "tests/tarvik/shell/dialog_driver.h"

#include "platform/core/message_box.h"
#include "platform/qt/qt_message_boxes.h"
#include "tarvik/model/packed_date.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/search_options_dialog.h"

using namespace tarvik;

namespace {
// Works the search dialog with clicks and keys and checks its controls, its members and the ids of
// the messages it raises, which these constants stand for. The controls are filled from the
// members when the dialog opens, so a test sets its starting values before calling Open. Tests
// that type criteria begin with OpenForCriteria, as those fields are greyed while Show All is on.
// A keystroke that makes a field invalid is reported and undone at once, while the order of the
// two dates is checked at OK.
constexpr unsigned kTooLong = 61716, kBadMonth = 4, kBadDay = 5, kBadYear = 6, kBadRange = 9, kNoPriorities = 18;

// The dialog as a new list opens it: show all, every priority, the range with no dates.
class SearchOptionsTest : public testing::Test {
protected:
    SearchOptionsTest() {
        dialog.m_bShowAll = 1;
        // The mask adds 1 for urgent, 2 for important and 4 for optional. The three flags are set
        // to agree with it.
        dialog.m_nPriorityMask = 7;
        dialog.m_bUrgent = dialog.m_bImportant = dialog.m_bOptional = 1;
        // Mode 3 is the date range; the tests below also see 0 for Today and 2 for This Month.
        dialog.m_nDateMode = 3;
    }
    void Open() { ShowActive(dialog); }
    // Show All off, as a user would switch it.
    void OpenForCriteria() {
        Open();
        ClickOn(Control(dialog, IDC_SHOW_ALL));
    }
    QLineEdit* Edit(int id) { return Control<QLineEdit>(dialog, id); }
    // A click into the field, the caret moved to a place, then the keys.
    void TypeInto(int id, const QString& keys, int caret = -1) {
        // The click gives the field the focus but also puts the caret where it lands, so the caret
        // is set after it. A negative caret means the end of the text.
        ClickOn(Edit(id));
        Edit(id)->setCursorPosition(caret < 0 ? Edit(id)->text().size() : caret);
        QTest::keyClicks(dialog.focusWidget(), keys);
    }
    static std::vector<int> Criteria() {
        std::vector<int> ids;
        // This counts on the criteria having consecutive ids from the first to the last.
        for (int id = IDC_FIND_TASK; id <= IDC_WHOLE_WORD; ++id) ids.push_back(id);
        return ids;
    }
    int EnabledCriteria() {
        int count = 0;
        for (int id : Criteria()) count += Control(dialog, id)->isEnabled();
        return count;
    }

    // The scripted boxes come before the dialog, so they are there for as long as it exists.
    platform::ScriptedMessageBoxes boxes;
    CSearchOptionsDialog dialog;
};
}  // namespace

TEST_F(SearchOptionsTest, NewListOpensWithShowAllAndEveryCriterionGreyed) {
    Open();
    EXPECT_EQ(dialog.windowTitle(), "Search Options");
    EXPECT_TRUE(Control<QCheckBox>(dialog, IDC_SHOW_ALL)->isChecked());
    for (int id : {IDC_SEARCH_URGENT, IDC_SEARCH_IMPORTANT, IDC_SEARCH_OPTIONAL})
        EXPECT_TRUE(Control<QCheckBox>(dialog, id)->isChecked()) << id;
    EXPECT_TRUE(Control<QRadioButton>(dialog, IDC_THIS_RANGE)->isChecked());
    for (int id = IDC_FROM_MONTH; id <= IDC_TO_YEAR; ++id) EXPECT_TRUE(Edit(id)->text().isEmpty()) << id;
    EXPECT_EQ(EnabledCriteria(), 0);
    for (QWidget* control : platform::FormControls(dialog)) {  // the buttons, labels and groups stay
        const int id = platform::ControlId(control);
        EXPECT_TRUE(control->isEnabled() || (id >= IDC_FIND_TASK && id <= IDC_WHOLE_WORD)) << id;
    }
    EXPECT_EQ(dialog.focusWidget(), Control(dialog, IDOK));
    EXPECT_TRUE(boxes.Ids().empty());
}

TEST_F(SearchOptionsTest, ShowAllTogglesExactlyTheCriteriaAndKeepsTheirContents) {
    dialog.m_strFindTask = "call";
    dialog.m_dateFrom = MakeDate(5, 1, 1994);
    Open();
    ClickOn(Control(dialog, IDC_SHOW_ALL));
    // The 17 are the ids from IDC_FIND_TASK to IDC_WHOLE_WORD.
    EXPECT_EQ(EnabledCriteria(), 17);
    EXPECT_EQ(dialog.m_bShowAll, 0);
    ClickOn(Control(dialog, IDC_SHOW_ALL));
    EXPECT_EQ(EnabledCriteria(), 0);
    EXPECT_EQ(Edit(IDC_FIND_TASK)->text(), "call");
    EXPECT_EQ(Edit(IDC_FROM_YEAR)->text(), "1994");
}

// Tab visits the tab stops in template order, the date choices only at the checked one.
TEST_F(SearchOptionsTest, TabWalksTheControlsInTemplateOrder) {
    OpenForCriteria();
    // The click on Show All has taken the focus, so it is put on OK to start the walk at a known
    // place.
    Control(dialog, IDOK)->setFocus();
    std::vector<int> visited;
    // There are 18 stops, so 20 steps also show the walk wrapping round to the first two.
    for (int n = 0; n < 20; ++n) {
        visited.push_back(platform::ControlId(dialog.focusWidget()));
        PressKey(dialog, Qt::Key_Tab);
    }
    // The ids 126 to 128 are missing because they are the date choices that are not checked; 129
    // is the range, which is.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 57669, 120, 121, 122, 123, 124, 125, 129, 130, 131, 132, 133, 134, 135,
                                         136, 137, 1, 2}));
}

TEST_F(SearchOptionsTest, OtherDateChoicesLeaveTheRangeFieldsEnabledAndFilled) {
    dialog.m_dateFrom = MakeDate(5, 1, 1994);
    OpenForCriteria();
    for (int id : {IDC_TODAY, IDC_THIS_WEEK, IDC_THIS_MONTH}) {
        ClickOn(Control(dialog, id));
        EXPECT_TRUE(Control<QRadioButton>(dialog, id)->isChecked());
        for (int field = IDC_FROM_MONTH; field <= IDC_TO_YEAR; ++field) EXPECT_TRUE(Edit(field)->isEnabled());
        EXPECT_EQ(Edit(IDC_FROM_MONTH)->text(), "5");
    }
}

TEST_F(SearchOptionsTest, KeystrokeThatMakesAFieldInvalidIsRefusedAndUndone) {
    // One refused keystroke: typing that must be accepted, then a single key at a caret position,
    // the message it must raise and the text that must remain.
    struct Case {
        const char* what;
        std::vector<std::pair<int, QString>> before;  // valid typing first
        int field;
        int caret;  // where the bad key goes; -1 at the end
        QString key;
        unsigned message;
        QString kept;
    };
    const QString twenty = "abcdefghijklmnopqrst";
    // Each bad key is the first to break a rule. In February the day 3 is fine but 30 is not, so
    // the 0 is refused and "3" stays. A 5 in the middle of 1994 would give 19594.
    const Case cases[] = {
        {"21st character of the task", {{IDC_FIND_TASK, twenty}}, IDC_FIND_TASK, 5, "X", kTooLong, twenty},
        {"21st character of the note", {{IDC_FIND_NOTE, twenty}}, IDC_FIND_NOTE, -1, "X", kTooLong, twenty},
        {"month 1 then 3", {{IDC_FROM_MONTH, "1"}}, IDC_FROM_MONTH, -1, "3", kBadMonth, "1"},
        {"letter in a day", {}, IDC_FROM_DAY, -1, "a", kBadDay, ""},
        {"day beyond February", {{IDC_TO_MONTH, "2"}, {IDC_TO_DAY, "3"}}, IDC_TO_DAY, -1, "0", kBadDay, "3"},
        {"fifth digit of a year", {{IDC_TO_YEAR, "1994"}}, IDC_TO_YEAR, 2, "5", kBadYear, "1994"},
    };
    for (const Case& c : cases) {
        // Each case gets a new dialog, which hides the fixture's, so no text or caret is left over
        // from the case before.
        CSearchOptionsDialog dialog;
        dialog.m_nPriorityMask = 7;
        dialog.m_bUrgent = 1;
        ShowActive(dialog);
        ClickOn(Control(dialog, IDC_SHOW_ALL));
        for (const auto& [id, text] : c.before) {
            ClickOn(Control(dialog, id));
            QTest::keyClicks(dialog.focusWidget(), text);
        }
        // The preparing text must raise no message, or the comparison below would count it with
        // the refused key.
        ASSERT_TRUE(boxes.Ids().empty()) << c.what;
        auto* edit = Control<QLineEdit>(dialog, c.field);
        ClickOn(edit);
        const int caret = c.caret < 0 ? edit->text().size() : c.caret;
        edit->setCursorPosition(caret);
        QTest::keyClicks(edit, c.key);

        EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{c.message}) << c.what;
        EXPECT_EQ(edit->text(), c.kept) << c.what;
        // The caret must be back where it was before the key: at 5 in the first case, not at 6 and
        // not at the end.
        EXPECT_EQ(edit->cursorPosition(), caret) << c.what;
        EXPECT_FALSE(edit->hasSelectedText()) << c.what;
        EXPECT_EQ(dialog.focusWidget(), edit) << c.what;
        // After the undo the member and its copy in m_strLastTask must agree again, and so must
        // the two for the To date.
        EXPECT_EQ(dialog.m_strFindTask, dialog.m_strLastTask) << c.what;
        EXPECT_EQ(dialog.m_dateTo, dialog.m_lastTo) << c.what;
        // The message service is shared by the cases, so the recorded ids are dropped before the
        // next.
        boxes.Clear();
    }
}

// Putting the last valid text back rewrites every control from its member; the choices that have
// no handler of their own must not fall back to what they were when the dialog opened.
TEST_F(SearchOptionsTest, RefusedKeystrokeLeavesTheOtherChoicesAsTheUserSetThem) {
    // The task starts with the full twenty characters, so the single "u" below is already one too
    // many.
    dialog.m_strFindTask = "abcdefghijklmnopqrst";
    OpenForCriteria();
    ClickOn(Control(dialog, IDC_THIS_RANGE));
    PressKey(dialog, Qt::Key_Up);  // to This Month, as the arrow keys move within the group
    TypeInto(IDC_FIND_TASK, "u");  // refused before the date choice is read
    ClickOn(Control(dialog, IDC_CASE_SENSITIVE));
    ClickOn(Control(dialog, IDC_WHOLE_WORD));
    TypeInto(IDC_TO_DAY, "x");  // refused before the two switches are read
    EXPECT_EQ(boxes.Ids(), (std::vector<unsigned>{kTooLong, kBadDay}));
    EXPECT_TRUE(Control<QRadioButton>(dialog, IDC_THIS_MONTH)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(dialog, IDC_CASE_SENSITIVE)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(dialog, IDC_WHOLE_WORD)->isChecked());
    ClickOn(Control(dialog, IDOK));
    EXPECT_EQ(dialog.result(), IDOK);
    // Mode 2 is This Month, so the arrow key's choice has outlived both refusals and reached the
    // member at OK.
    EXPECT_EQ(dialog.m_nDateMode, 2);
    EXPECT_EQ(dialog.m_bCaseSensitive, 1);
    EXPECT_EQ(dialog.m_bWholeWord, 1);
}

// A real box runs its own event loop while the field's change is still being handled.
TEST_F(SearchOptionsTest, UndoingAKeystrokeWorksBehindARealMessageBox) {
    platform::QtMessageBoxes realBoxes("Tarvik");
    // The real boxes take the place of the scripted ones for this test alone. The service is held
    // by pointer to a local object, so the scripted one is put back before the test returns.
    platform::SetMessageBoxService(&realBoxes);
    OpenForCriteria();
    TypeInto(IDC_FROM_MONTH, "1");
    QString shown;
    // The answer must be queued before the 3 is typed, because that keystroke does not return
    // until the message box has closed.
    WhenModal([&shown](QDialog& box) {
        shown = static_cast<QMessageBox&>(box).text();
        PressKey(box, Qt::Key_Return);
    });
    QTest::keyClicks(Edit(IDC_FROM_MONTH), "3");
    EXPECT_EQ(shown, "Please enter a valid month.");
    EXPECT_EQ(Edit(IDC_FROM_MONTH)->text(), "1");
    QTest::keyClicks(Edit(IDC_FROM_MONTH), "2");  // typing goes on where it stopped
    // The 2 joins the restored 1 to make 12, which shows the caret is still behind it; in front it
    // would have given 21. The empty day and year are stored as -1.
    EXPECT_EQ(dialog.m_dateFrom, MakeDate(12, -1, -1));
    platform::SetMessageBoxService(&boxes);
}

TEST_F(SearchOptionsTest, TooLongTextNamesTheLimit) {
    OpenForCriteria();
    // These are 21 letters. The last one is refused with one message, and the first twenty stay.
    TypeInto(IDC_FIND_TASK, "abcdefghijklmnopqrstu");
    // This has to stop the test on failure, as the next line reads the first request.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, "Please enter no more than 20 characters.");
    EXPECT_EQ(dialog.m_strFindTask, "abcdefghijklmnopqrst");
}

TEST_F(SearchOptionsTest, LastPriorityCannotBeTurnedOff) {
    OpenForCriteria();
    ClickOn(Control(dialog, IDC_SEARCH_URGENT));
    ClickOn(Control(dialog, IDC_SEARCH_IMPORTANT));
    // Taking 1 and 2 from 7 leaves 4, the optional bit.
    EXPECT_EQ(dialog.m_nPriorityMask, 4);
    EXPECT_TRUE(boxes.Ids().empty());
    ClickOn(Control(dialog, IDC_SEARCH_OPTIONAL));
    // The click that would empty the mask is refused: the box is ticked again, and its member and
    // the mask stay as they were.
    ASSERT_EQ(boxes.Ids(), std::vector<unsigned>{kNoPriorities});
    EXPECT_EQ(boxes.Requests()[0].icon, platform::MessageIcon::None);
    EXPECT_TRUE(Control<QCheckBox>(dialog, IDC_SEARCH_OPTIONAL)->isChecked());
    EXPECT_EQ(dialog.m_bOptional, 1);
    EXPECT_EQ(dialog.m_nPriorityMask, 4);

    ClickOn(Control(dialog, IDC_SEARCH_URGENT));  // turning one back on is always allowed
    // The urgent bit, 1, joins the 4.
    EXPECT_EQ(dialog.m_nPriorityMask, 5);
}

TEST_F(SearchOptionsTest, ReversedRangeIsRefusedAtOkWhateverTheDateChoice) {
    OpenForCriteria();
    // From becomes December 31 and To January 1 of the same year. No message may come while they
    // are typed, since the order is checked at OK.
    TypeInto(IDC_FROM_MONTH, "12");
    TypeInto(IDC_FROM_DAY, "31");
    TypeInto(IDC_FROM_YEAR, "1994");
    TypeInto(IDC_TO_MONTH, "1");
    TypeInto(IDC_TO_DAY, "1");
    TypeInto(IDC_TO_YEAR, "1994");
    ClickOn(Control(dialog, IDC_TODAY));
    ClickOn(Control(dialog, IDOK));
    ASSERT_EQ(boxes.Ids(), std::vector<unsigned>{kBadRange});
    EXPECT_EQ(boxes.Requests()[0].icon, platform::MessageIcon::None);
    EXPECT_TRUE(dialog.isVisible());
    // The refusal leads the user to the first To field with its text selected, ready to be typed
    // over.
    EXPECT_EQ(dialog.focusWidget(), Edit(IDC_TO_MONTH));
    EXPECT_EQ(Edit(IDC_TO_MONTH)->selectedText(), "1");

    boxes.Clear();
    ClickOn(Edit(IDC_TO_YEAR));
    // With the text selected, 1995 replaces 1994. Typed behind it, the first digit would be
    // refused as a fifth one.
    Edit(IDC_TO_YEAR)->selectAll();
    QTest::keyClicks(Edit(IDC_TO_YEAR), "1995");
    ClickOn(Control(dialog, IDOK));
    EXPECT_TRUE(boxes.Ids().empty());
    EXPECT_EQ(dialog.result(), IDOK);
    // Mode 0 is Today: the range is stored along with it although another date choice is checked.
    EXPECT_EQ(dialog.m_nDateMode, 0);
    EXPECT_EQ(dialog.m_dateTo, MakeDate(1, 1, 1995));
}

TEST_F(SearchOptionsTest, ReversedRangeIsRefusedEvenWithShowAllOn) {
    // The dates are set through the members, because Show All greys the fields and they could not
    // be typed.
    dialog.m_dateFrom = MakeDate(12, 31, 1994);
    dialog.m_dateTo = MakeDate(1, 1, 1994);
    Open();
    PressKey(dialog, Qt::Key_Return);
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{kBadRange});
    EXPECT_TRUE(dialog.isVisible());
    // Cancel closes the dialog with the same reversed dates, as it does not check them.
    ClickOn(Control(dialog, IDCANCEL));
    EXPECT_EQ(dialog.result(), IDCANCEL);
}

TEST_F(SearchOptionsTest, OneSidedRangeClosesWithoutAMessage) {
    OpenForCriteria();
    TypeInto(IDC_FROM_MONTH, "5");
    TypeInto(IDC_FROM_DAY, "7");
    PressKey(dialog, Qt::Key_Return);
    EXPECT_TRUE(boxes.Ids().empty());
    EXPECT_EQ(dialog.result(), IDOK);
    // From has a month and a day but no year, stored as -1, and To was never touched. An
    // incomplete range like this is accepted at OK.
    EXPECT_EQ(dialog.m_dateFrom, MakeDate(5, 7, -1));
    EXPECT_EQ(dialog.m_dateTo, DATE_UNSET);
}
