// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A document with two recording views, a fixed "today", plenty of resources, scripted message
// boxes and dialogs, and a profile of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/command_target.h"
#include "platform/core/message_box.h"
#include "platform/core/resource_probe.h"
#include "tarvik/model/app_settings.h"
#include "tarvik/model/document_dialogs.h"
#include "tarvik/model/low_resources.h"
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/model/update_one_item_hint.h"
#include "tests/tarvik/model/profile_folder.h"

// One notice as a view saw it: "item 3" for the item notice with lHint 3, "refresh" for the full
// refresh, with "from view" added when a view sent it.
class RecordingView : public platform::View {
public:
    void OnUpdate(platform::View* sender, long lHint, platform::Object* pHint) override {
        std::string what = dynamic_cast<CUpdateOneItemHint*>(pHint) ? "item " + std::to_string(lHint)
                           : !pHint && lHint == 0                     ? "refresh"
                                                                      : "unexpected";
        notices.push_back(sender ? what + " from view" : what);
    }
    std::vector<std::string> notices;
};

// Answers the document's dialogs from a script: each answer is OK with the values it sets, or
// Cancel; it records what the dialog was given.
class ScriptedDialogs : public DocumentDialogs {
public:
    ScriptedDialogs() { SetDocumentDialogs(this); }
    ~ScriptedDialogs() override { SetDocumentDialogs(nullptr); }

    std::optional<int16_t> sortAnswer;                 // empty: Cancel
    std::function<bool(SearchOptions&)> searchAnswer;  // empty: Cancel
    std::vector<int16_t> sortGiven;
    std::vector<SearchOptions> searchGiven;

    bool AskSortOptions(int16_t& nSortKey) override {
        sortGiven.push_back(nSortKey);
        if (!sortAnswer) return false;
        nSortKey = *sortAnswer;
        return true;
    }
    bool AskSearchOptions(SearchOptions& options) override {
        searchGiven.push_back(options);
        return searchAnswer ? searchAnswer(options) : false;
    }
};

struct ItemSpec {
    std::string task;
    int16_t priority = PRIORITY_IMPORTANT;
    int16_t completed = 0;
    PackedDate date = MakeDate(5, 7, 1994);
};

class DocTest : public testing::Test {
protected:
    DocTest() : clock(platform::FixedClock::LocalNoon(1994, 5, 10)) {
        AppSettings() = {};
        CheckResourcesRecovered();
        doc.AddView(&listView);
        doc.AddView(&itemView);
    }
    ~DocTest() override { AppSettings() = {}; }

    void ClearItems() {
        doc.m_shownItems.clear();
        doc.m_allItems.clear();
    }
    // Items in both lists, all shown.
    void Fill(const std::vector<ItemSpec>& specs) {
        for (const auto& s : specs) {
            auto item = std::make_unique<CTarvikItem>();
            item->m_strTask = s.task;
            item->m_nPriority = s.priority;
            item->m_bCompleted = s.completed;
            item->m_date = s.date;
            doc.m_shownItems.push_back(item.get());
            doc.m_allItems.push_back(std::move(item));
        }
    }
    void FillTasks(const std::vector<std::string>& tasks) {
        for (const auto& t : tasks) Fill({{t}});
    }
    // Keeps only the shown items whose task is listed, as a filter would.
    void ShowOnly(const std::vector<std::string>& tasks) {
        doc.m_bShowAll = 0;
        std::erase_if(doc.m_shownItems, [&](CTarvikItem* i) {
            return std::find(tasks.begin(), tasks.end(), std::string_view(i->m_strTask)) == tasks.end();
        });
    }
    std::vector<std::string> Shown() const { return TasksOf(doc.m_shownItems); }
    std::vector<std::string> All() const {
        std::vector<std::string> tasks;
        for (const auto& i : doc.m_allItems) tasks.emplace_back(i->m_strTask);
        return tasks;
    }
    static std::vector<std::string> TasksOf(const ItemList& list) {
        std::vector<std::string> tasks;
        for (const auto* i : list) tasks.emplace_back(i->m_strTask);
        return tasks;
    }
    std::string CurrentTask() const {
        const CTarvikItem* item = doc.GetCurrentItem();
        return item ? std::string(item->m_strTask) : "(none)";
    }

    // Runs a command through the route the way a menu would; false when nothing handled it.
    bool Run(unsigned id) {
        platform::CommandRoute route{&doc};
        return route.Execute(id);
    }
    platform::CmdUI Update(unsigned id) {
        platform::CmdUI ui(id);
        platform::CommandRoute route{&doc};
        route.Update(ui);
        return ui;
    }
    bool Enabled(unsigned id) { return Update(id).Enabled().value_or(false); }

    // Both views see the same notices; returns them and forgets them.
    std::vector<std::string> TakeNotices() {
        EXPECT_EQ(listView.notices, itemView.notices);
        std::vector<std::string> taken = listView.notices;
        listView.notices.clear();
        itemView.notices.clear();
        return taken;
    }

    void LowResources() { probe.Set({1u << 30, 10, 100, 100}); }
    // The warned flag is program-wide: one check with plenty of resources clears it.
    void CheckResourcesRecovered() {
        probe.Set({1u << 30, 100, 100, 100});
        CheckLowResources(false);
    }

    ProfileFolder profile;
    platform::FixedClock clock;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedResourceProbe probe;
    ScriptedDialogs dialogs;
    CTarvikDoc doc;
    RecordingView listView, itemView;
};

using Notices = std::vector<std::string>;
