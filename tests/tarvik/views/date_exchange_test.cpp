// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/date_exchange.h"

#include "tarvik/resources/dialog_templates.h"
#include "tarvik/resources/resource_ids.h"

#include "platform/core/message_box.h"
#include "platform/qt/control_access.h"
#include "platform/qt/dialog_builder.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The item form's date triple, exchanged as the item view does it.
class DateForm : public platform::ExchangeWindow {
public:
    explicit DateForm(QWidget& form) : ExchangeWindow(form) {}
    void DoDataExchange(platform::DataExchange* pDX) override {
        // Only the month's id is passed, yet the day and year controls take part in the exchange
        // as well.
        DDX_Date(pDX, IDC_MONTH, date);
        // The check follows the transfer because it judges the date just read. It also runs when
        // the fields are being filled, so a bad stored date is reported on showing.
        DDV_Date(pDX, date);
    }
    PackedDate date = DATE_UNSET;
};

class DateExchangeTest : public testing::Test {
protected:
    void SetUp() override {
        // The controls come from the item form's own template, so the ids and the field order are
        // those the program uses.
        platform::BuildControls(tarvik::GetDialogTemplate(IDD_ITEM_FORM), widget);
        widget.show();
        // The refusals move the keyboard focus, which needs a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
    // All three fields are set each time, so no part of an earlier entry is left in the next one.
    void Type(const char* month, const char* day, const char* year) {
        platform::SetControlText(platform::FindControl(widget, IDC_MONTH), month);
        platform::SetControlText(platform::FindControl(widget, IDC_DAY), day);
        platform::SetControlText(platform::FindControl(widget, IDC_YEAR), year);
    }
    QString Text(int id) const { return platform::GetControlText(platform::FindControl(widget, id)); }

    QWidget widget;
    // The form is built on the widget, so it has to be declared after it.
    DateForm form{widget};
    platform::ScriptedMessageBoxes boxes;
};
}  // namespace

TEST_F(DateExchangeTest, EntriesAreAcceptedOrRefusedWithTheirMessageAndField) {
    struct Case {
        const char *month, *day, *year;
        unsigned message;  // 0: accepted
        int focus;         // the refused field
        PackedDate date;   // when accepted
    };
    // A blank part is stored as -1 and the rest is still checked: 2/29 is refused with a blank
    // year or 1995 and accepted with 1996. Several numbers test narrowing. Cut to a byte, 257
    // would become month 1, and cut to 16 bits, 65536 would become year 0, which is valid, so the
    // typed value must be judged before it is packed. Outer spaces, a plus sign and leading zeros
    // are accepted; inner spaces and trailing letters are not.
    const Case cases[] = {
        {"", "", "", 0, 0, DATE_UNSET},
        {"2", "29", "", 5, IDC_DAY, 0},
        {"2", "29", "1996", 0, 0, MakeDate(2, 29, 1996)},
        {"2", "29", "1995", 5, IDC_DAY, 0},
        {"", "31", "1994", 0, 0, MakeDate(-1, 31, 1994)},
        {"13", "1", "1994", 4, IDC_MONTH, 0},
        {"0", "1", "1994", 4, IDC_MONTH, 0},
        {"255", "1", "1994", 4, IDC_MONTH, 0},
        {"257", "1", "1994", 4, IDC_MONTH, 0},
        {"1", "255", "1994", 5, IDC_DAY, 0},
        {"1", "1", "10000", 6, IDC_YEAR, 0},
        {"1", "1", "0", 0, 0, MakeDate(1, 1, 0)},
        {"1", "1", "0000", 0, 0, MakeDate(1, 1, 0)},
        {"1", "1", "65535", 6, IDC_YEAR, 0},
        {"1", "1", "65536", 6, IDC_YEAR, 0},
        {"abc", "1", "1994", 4, IDC_MONTH, 0},
        {"1", "3x", "1994", 5, IDC_DAY, 0},
        {" 12 ", "1", "1994", 0, 0, MakeDate(12, 1, 1994)},
        {"+12", "1", "1994", 0, 0, MakeDate(12, 1, 1994)},
        {"012", "1", "1994", 0, 0, MakeDate(12, 1, 1994)},
        {"0x1", "1", "1994", 4, IDC_MONTH, 0},
        {"-1", "1", "1994", 4, IDC_MONTH, 0},
        {"2", "30", "12345", 6, IDC_YEAR, 0},  // the year is checked before the day
        {"1 2", "1", "1994", 4, IDC_MONTH, 0},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.month) + "/" + c.day + "/" + c.year;
        Type(c.month, c.day, c.year);
        // The boxes collect ids, so those of the previous entry are dropped first.
        boxes.Clear();
        const bool accepted = form.UpdateData(true);
        EXPECT_EQ(accepted, c.message == 0) << label;
        if (accepted) {
            EXPECT_EQ(form.date, c.date) << label;
            EXPECT_TRUE(boxes.Ids().empty()) << label;
        } else {
            // Exactly one message is expected even if two parts are wrong: 2/30/12345 reports only
            // the year.
            EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{c.message}) << label;
            QWidget* focus = QApplication::focusWidget();
            EXPECT_EQ(focus ? platform::ControlId(focus) : 0, c.focus) << label;
            // With no focus widget the cast gives null, and the assertion stops the test before
            // edit is used.
            auto* edit = qobject_cast<QLineEdit*>(focus);
            ASSERT_NE(edit, nullptr) << label;
            // The refused text is wholly selected, so typing replaces it.
            EXPECT_EQ(edit->selectedText(), edit->text()) << label;
        }
    }
}

TEST_F(DateExchangeTest, ShowingFillsTheFieldsAndLeavesBlankParts) {
    // The day of -1 is a blank part: it shows as an empty field, not as a number, and passes the
    // check.
    form.date = MakeDate(5, -1, 1994);
    ASSERT_TRUE(form.UpdateData(false));
    EXPECT_EQ(Text(IDC_MONTH), "5");
    EXPECT_EQ(Text(IDC_DAY), "");
    EXPECT_EQ(Text(IDC_YEAR), "1994");

    // Year 0 typed as 0000 comes back as 0.
    Type("1", "2", "0000");
    ASSERT_TRUE(form.UpdateData(true));
    // The number is kept, not the typed text, so showing it again drops the extra zeros. Year 0 is
    // a real value and does not turn into a blank.
    ASSERT_TRUE(form.UpdateData(false));
    EXPECT_EQ(Text(IDC_YEAR), "0");
}

TEST_F(DateExchangeTest, ABadStoredDateShownStillBringsItsMessage) {
    form.date = MakeDate(14, 1, 1994);  // only a damaged file holds this
    // Month 14 is out of range, and filling the fields runs the check too, so the call fails
    // although nothing was typed.
    EXPECT_FALSE(form.UpdateData(false));
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{4});
}
