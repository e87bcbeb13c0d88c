// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/status_note.h"
#include "tarvik/resources/command_ids.h"
#include "tests/tarvik/model/doc_fixture.h"

namespace {

std::string Fixture(const std::string& name) { return std::string(TEST_FIXTURES_DIR) + "/" + name; }

// Everything Undo must put back, in a form that compares.
struct ListState {
    std::vector<std::string> all, shown, completed;
    std::string current;
    bool modified, autoSort, showAll;
    int sortKey;
    bool operator==(const ListState&) const = default;
};

void PrintTo(const ListState& s, std::ostream* os) {
    auto list = [os](const std::vector<std::string>& v) {
        *os << "[";
        for (const auto& t : v) *os << t << ",";
        *os << "] ";
    };
    list(s.all);
    list(s.shown);
    list(s.completed);
    *os << "current " << s.current << (s.modified ? " modified" : "") << (s.autoSort ? " auto" : "")
        << (s.showAll ? " all" : "") << " key " << s.sortKey;
}

class UndoTest : public DocTest {
protected:
    UndoTest() {
        platform::SetStatusNoteReceiver([this](const std::string& text) { notes.push_back(text); });
        AppSettings().m_bConfirmDelete = 0;
    }
    ~UndoTest() override { platform::SetStatusNoteReceiver({}); }

    ListState State() const {
        ListState state{All(), Shown(), {}, CurrentTask(), doc.IsModified(), doc.IsAutoSort(), doc.m_bShowAll != 0,
                        doc.GetSortKey()};
        for (const auto& item : doc.m_allItems)
            if (item->m_bCompleted) state.completed.emplace_back(item->m_strTask);
        return state;
    }
    // Types into the current item as the form does: the change, then the record of it.
    void Type(const std::string& task) {
        CTarvikItem* item = doc.GetCurrentItem();
        const CTarvikItem before = *item;
        item->m_strTask = task;
        doc.RecordItemEdit(*item, before);
        doc.SetModifiedFlag();
        if (doc.IsAutoSort()) doc.ResortCurrentItem();
    }

    std::vector<std::string> notes;
};

}  // namespace

// Each command is one step; undoing them newest first passes through every state there was, back
// to the list as it was opened, which is unmodified again.
TEST_F(UndoTest, EveryStepComesBackNewestFirst) {
    FillTasks({"c", "a", "b"});
    doc.m_nCurrent = 1;
    dialogs.sortAnswer = SORT_BY_TASK;
    dialogs.searchAnswer = [](SearchOptions& options) {
        options.m_bShowAll = 0;
        options.m_strFindTask = "a";
        return true;
    };
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    struct Step { std::string name; std::function<void()> run; };
    const std::vector<Step> steps = {
        {"Add Item", [&] { Run(ID_EDIT_ADD_ITEM); }},
        {"Typing in the form", [&] { Type("d"); Type("dd"); }},
        {"Item Completed", [&] { Run(ID_EDIT_ITEM_COMPLETED); }},
        {"Delete Item", [&] { Run(ID_EDIT_DELETE_ITEM); }},
        {"Auto Sort", [&] { Run(ID_VIEW_AUTO_SORT); }},
        {"Sort Options", [&] { Run(ID_VIEW_SORT_OPTIONS); }},
        {"Search", [&] { Run(ID_VIEW_SEARCH); }},
    };
    std::vector<ListState> before;
    for (const Step& step : steps) {
        before.push_back(State());
        step.run();
        ASSERT_NE(State(), before.back()) << step.name;
    }
    for (size_t i = steps.size(); i-- > 0;) {
        ASSERT_TRUE(Enabled(ID_EDIT_UNDO)) << steps[i].name;
        notes.clear();
        ASSERT_TRUE(Run(ID_EDIT_UNDO));
        EXPECT_EQ(State(), before[i]) << steps[i].name;
        EXPECT_EQ(notes, std::vector<std::string>{"Undone: " + steps[i].name});
    }
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(doc.IsModified());
}

// All the typing of one visit to an item is one step; going to another item and back starts a new
// one. An item that auto sort moved while it was typed into goes back to its place.
TEST_F(UndoTest, TypingIsOneStepPerVisitAndTheItemReturnsToItsPlace) {
    FillTasks({"b", "d", "f"});
    doc.m_bAutoSort = 1;
    doc.m_nSortKey = SORT_BY_TASK;
    doc.SetCurrentIndex(0);
    Type("e");
    Type("g");
    EXPECT_EQ(All(), (std::vector<std::string>{"d", "f", "g"}));
    doc.SetCurrentIndex(0);
    doc.SetCurrentIndex(2);
    Type("a");
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(All(), (std::vector<std::string>{"d", "f", "g"}));
    EXPECT_EQ(CurrentTask(), "g");
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(All(), (std::vector<std::string>{"b", "d", "f"}));
    EXPECT_EQ(Shown(), All());
    EXPECT_EQ(CurrentTask(), "b");
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
}

// A deleted item that a search hid comes back hidden, and a deleted shown item at its place.
TEST_F(UndoTest, DeleteComesBackAtItsPlacesInBothLists) {
    FillTasks({"a", "b", "c", "d"});
    ShowOnly({"b", "c", "d"});
    doc.SetCurrentIndex(1);
    Run(ID_EDIT_DELETE_ITEM);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b", "d"}));
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(All(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(CurrentTask(), "c");
}

// Delete All Completed says it cannot be undone: the history before it is forgotten.
TEST_F(UndoTest, DeleteAllCompletedStartsANewHistory) {
    Fill({{"a"}, {"b", PRIORITY_IMPORTANT, 1}});
    Run(ID_EDIT_ADD_ITEM);
    boxes.Answer(platform::IDYES);
    Run(ID_EDIT_DELETE_COMPLETED);
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    EXPECT_EQ(All(), (std::vector<std::string>{"a", ""}));
}

// A save does not end the history, but what Undo brings back then differs from the file; the same
// after a reload, which Undo takes back too: the list as it was before it, unsaved.
TEST_F(UndoTest, SavesAndReloadsKeepTheHistoryAndUndoBeyondThemIsUnsaved) {
    const std::string path = profile.Dir().File("list.tvk");
    std::filesystem::copy_file(Fixture("sample.tvk"), path);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    const std::vector<std::string> opened = All();
    Run(ID_EDIT_ADD_ITEM);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    std::filesystem::copy_file(Fixture("two_items.tvk"), path, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(doc.OnReloadDocument());
    EXPECT_EQ(doc.GetItemCount(), 2);

    notes.clear();
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(notes, std::vector<std::string>{"Undone: Reload"});
    EXPECT_EQ(doc.GetItemCount(), static_cast<int>(opened.size()) + 1);
    EXPECT_TRUE(doc.IsModified());
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(All(), opened);
    EXPECT_TRUE(doc.IsModified());
}

// A restored version replaces every item as one step, unsaved until the user saves.
TEST_F(UndoTest, ReplacedItemsAreOneStep) {
    FillTasks({"a", "b"});
    OwnedItemList other;
    other.push_back(std::make_unique<CTarvikItem>());
    other.back()->m_strTask = "x";
    doc.ReplaceItems(std::move(other), "Restore");
    EXPECT_EQ(All(), std::vector<std::string>{"x"});
    EXPECT_EQ(Shown(), std::vector<std::string>{"x"});
    EXPECT_TRUE(doc.IsModified());
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(All(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Shown(), All());
    EXPECT_FALSE(doc.IsModified());
}
