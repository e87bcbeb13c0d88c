// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "tests/tarvik/shell/dialog_driver.h"

#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/application_dialogs.h"
#include "tarvik/shell/help_requests.h"
#include "tarvik/shell/preferences_dialog.h"
#include "tarvik/shell/sort_options_dialog.h"

using namespace tarvik;

namespace {

// The ways a dialog can be left without OK.
enum class Dismissal { CancelButton, Escape, Close };

// Leaves the dialog in the given way. It must be shown already, because the click goes through its
// native window. The tests expect each way to end with IDCANCEL.
void Dismiss(QDialog& dialog, Dismissal how) {
    switch (how) {
    case Dismissal::CancelButton: ClickOn(Control(dialog, IDCANCEL)); break;
    case Dismissal::Escape: PressKey(dialog, Qt::Key_Escape); break;
    case Dismissal::Close: dialog.close(); break;
    }
}

class DismissalTest : public testing::TestWithParam<Dismissal> {};

}  // namespace

TEST(PreferencesDialogTest, ShowsTheSettingsAndTakesThemBackOnOk) {
    CPreferencesDialog dialog;
    // The members are set before the dialog is shown, since that is when its controls take their
    // state from them. They start at 1 and 0 and must come back as 0 and 1.
    dialog.m_bConfirmDelete = 1;
    dialog.m_bAutoSort = 0;
    ShowActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Tarvik Preferences");
    EXPECT_TRUE(Control<QCheckBox>(dialog, IDC_CONFIRM_DELETE)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(dialog, IDC_AUTO_SORT)->isChecked());
    EXPECT_EQ(dialog.focusWidget(), Control(dialog, IDOK));  // the first tab stop

    ClickOn(Control(dialog, IDC_CONFIRM_DELETE));
    PressKey(dialog, Qt::Key_A);  // "Open With &AutoSort On", pressed on its own as the focus is on a button
    PressKey(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.m_bConfirmDelete, 0);
    EXPECT_EQ(dialog.m_bAutoSort, 1);
}

TEST_P(DismissalTest, PreferencesLeftWithoutOkEndWithTwoAndChangeNothing) {
    TarvikAppSettings settings{1, 0, 1};
    // Both boxes are flipped before leaving, so a value written back without OK would show in the
    // settings.
    WhenModal([](QDialog& dialog) {
        ClickOn(Control(dialog, IDC_CONFIRM_DELETE));
        ClickOn(Control(dialog, IDC_AUTO_SORT));
        // GetParam() is a static function, so the lambda can call it without capturing the test.
        Dismiss(dialog, GetParam());
        // The result is checked here because the dialog belongs to EditPreferences and cannot be
        // reached once that returns.
        EXPECT_EQ(dialog.result(), IDCANCEL);
    });
    EditPreferences(settings);
    EXPECT_EQ(settings.m_bConfirmDelete, 1);
    EXPECT_EQ(settings.m_bAutoSort, 0);
    EXPECT_EQ(settings.m_nDefSortKey, 1);
}

TEST_P(DismissalTest, SortOptionsLeftWithoutOkEndWithTwoAndKeepTheKey) {
    CSortOptionsDialog dialog;
    dialog.m_nSortKey = 0;
    ShowActive(dialog);
    // The click would make the key 2; without OK the 0 from before must remain.
    ClickOn(Control(dialog, IDC_SORT_TASK));
    Dismiss(dialog, GetParam());
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(dialog.m_nSortKey, 0);
}

// Two tests run with three values each, which makes six runs.
INSTANTIATE_TEST_SUITE_P(EveryWay, DismissalTest,
                         testing::Values(Dismissal::CancelButton, Dismissal::Escape, Dismissal::Close));

TEST(PreferencesDialogTest, ChosenSortOrderReachesTheSettingsOnlyWithOk) {
    TarvikAppSettings settings{1, 0, 0};
    // Both rounds share one settings object. Cancel must leave its key at 0, or the Sort Options
    // dialog of the second round would not open on the date button.
    for (int finalButton : {IDCANCEL, IDOK}) {
        WhenModal([finalButton](QDialog& preferences) {
            // The inner call is made while the preferences are modal, so it takes them as the
            // current dialog and waits for the one above. Queued outside, it would act on the
            // preferences themselves.
            WhenModal([](QDialog& sortOptions) {
                EXPECT_EQ(sortOptions.windowTitle(), "Sort Options");
                EXPECT_TRUE(Control<QRadioButton>(sortOptions, IDC_SORT_DATE)->isChecked());
                PressKey(sortOptions, Qt::Key_T);
                ClickOn(Control(sortOptions, IDOK));
            });
            ClickOn(Control(preferences, IDC_SET_INITIAL_SORT_ORDER));
            // The click returned after Sort Options had closed, so its choice is already held by
            // the preferences dialog. It reaches the settings only if the final button is OK.
            EXPECT_EQ(static_cast<CPreferencesDialog&>(preferences).m_nSortKey, 2);
            ClickOn(Control(preferences, finalButton));
        });
        EditPreferences(settings);
        EXPECT_EQ(settings.m_nDefSortKey, finalButton == IDOK ? 2 : 0) << finalButton;
    }
}

TEST(SortOptionsDialogTest, KeyPicksTheButtonAndNoneCheckedGivesMinusOne) {
    struct Case {
        int16_t key;
        int checkedId;  // 0: none
    };
    // Keys 0 to 2 each check one button. Keys 5 and -1 match none, and OK then stores -1, so 5
    // does not come back as 5.
    for (const Case c : {Case{0, IDC_SORT_DATE}, Case{1, IDC_SORT_PRIORITY}, Case{2, IDC_SORT_TASK}, Case{5, 0},
                         Case{-1, 0}}) {
        CSortOptionsDialog dialog;
        dialog.m_nSortKey = c.key;
        ShowActive(dialog);
        for (int id : {IDC_SORT_DATE, IDC_SORT_PRIORITY, IDC_SORT_TASK})
            EXPECT_EQ(Control<QRadioButton>(dialog, id)->isChecked(), id == c.checkedId) << c.key << " " << id;
        ClickOn(Control(dialog, IDOK));
        EXPECT_EQ(dialog.result(), IDOK);
        // The key is the distance from the date button's id, which needs the three ids to be
        // consecutive: the task button gives 2.
        EXPECT_EQ(dialog.m_nSortKey, c.checkedId ? c.checkedId - IDC_SORT_DATE : -1) << c.key;
    }
}

TEST(PreferencesDialogTest, HelpButtonAndF1AskForTheDialogsTopic) {
    std::vector<std::string> topics;
    // The handler keeps a reference to the local topics, so it has to be removed before the test
    // ends.
    SetHelpHandler([&topics](const std::string& topic) { topics.push_back(topic); });
    CSortOptionsDialog sortOptions;
    ShowActive(sortOptions);
    ClickOn(Control(sortOptions, IDC_HELP));
    EXPECT_TRUE(sortOptions.isVisible());
    sortOptions.close();
    CPreferencesDialog preferences;
    ShowActive(preferences);
    // H presses the Help button and F1 asks directly. Both lead to the same topic, which is why it
    // is expected twice.
    PressKey(preferences, Qt::Key_H);
    PressKey(preferences, Qt::Key_F1);
    preferences.close();
    SetHelpHandler({});
    EXPECT_EQ(topics, (std::vector<std::string>{"dialog_sort_options", "dialog_preferences", "dialog_preferences"}));
}
