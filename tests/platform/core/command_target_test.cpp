// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/command_target.h"

#include <gtest/gtest.h>

using platform::CmdUI;
using platform::CommandMap;
using platform::CommandRoute;
using platform::CommandTarget;

namespace {

// Tests how a CommandRoute finds the target that handles a command or updates its user interface.
// Each target offers a table of command ids and methods, which may continue in the table of its
// base class; the route asks its targets in order. Handlers record themselves in g_calls, while
// update rules write into the CmdUI passed along. No target knows ID_NOBODY.
constexpr unsigned ID_A = 100, ID_B = 101, ID_C = 102, ID_PANE = 200, ID_NOBODY = 300;

// Shared by all handlers, so a test clears it before executing commands.
std::vector<std::string> g_calls;

// A: handles A with an update rule; B without one. Its derived class adds C and overrides A.
class BaseTarget : public CommandTarget {
public:
    bool allowA = true;
    void OnA() { g_calls.push_back("base A"); }
    void OnUpdateA(CmdUI& ui) { ui.Enable(allowA); }
    void OnB() { g_calls.push_back("base B"); }

protected:
    const CommandMap* GetCommandMap() const override {
        using M = platform::CommandsOf<BaseTarget>;
        // Built at the first call and then used for all objects of the class, so it names methods
        // and holds no object. Being static, it also outlives the call that returns its address.
        static const CommandMap map{M::Command<&BaseTarget::OnA>(ID_A), M::Update<&BaseTarget::OnUpdateA>(ID_A),
                                    M::Command<&BaseTarget::OnB>(ID_B)};
        return &map;
    }
};

class DerivedTarget : public BaseTarget {
public:
    void OnA2() { g_calls.push_back("derived A"); }
    void OnC() { g_calls.push_back("derived C"); }

protected:
    const CommandMap* GetCommandMap() const override {
        using M = platform::CommandsOf<DerivedTarget>;
        // The own entries win over the base table: ID_A runs OnA2, while ID_B and the update rule
        // for ID_A are still found in the base. The qualified call is needed, as an unqualified
        // one would call this same method without end.
        static const CommandMap map({M::Command<&DerivedTarget::OnA2>(ID_A), M::Command<&DerivedTarget::OnC>(ID_C)},
                                    BaseTarget::GetCommandMap());
        return &map;
    }
};

// Only an update rule, like a status pane.
class PaneTarget : public CommandTarget {
public:
    void OnUpdatePane(CmdUI& ui) {
        ui.SetText("3 of 10");
        ui.SetCheck(1);
        ui.Enable();
    }

protected:
    const CommandMap* GetCommandMap() const override {
        using M = platform::CommandsOf<PaneTarget>;
        static const CommandMap map{M::Update<&PaneTarget::OnUpdatePane>(ID_PANE)};
        return &map;
    }
};

// Adds no table, so a route has to pass over it.
class Nothing : public CommandTarget {};

}  // namespace

TEST(CommandRoute, TheFirstTargetWithAHandlerRunsItAndDerivedTablesChainToTheirBase) {
    Nothing view;
    DerivedTarget doc;
    BaseTarget frame;
    // The null entry stands for a target that is absent at the moment and must be skipped.
    CommandRoute route{&view, &doc, nullptr, &frame};
    g_calls.clear();
    EXPECT_TRUE(route.Execute(ID_A));
    EXPECT_TRUE(route.Execute(ID_B));
    EXPECT_TRUE(route.Execute(ID_C));
    EXPECT_FALSE(route.Execute(ID_NOBODY));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"derived A", "base B", "derived C"}));

    CommandRoute frameOnly{nullptr, &frame};
    // ID_C is only in the derived table, which a plain BaseTarget does not have.
    EXPECT_FALSE(frameOnly.Execute(ID_C));
}

TEST(CommandRoute, UpdatesAskTheFirstUpdateRuleOrEnableAHandledCommand) {
    DerivedTarget doc;
    PaneTarget pane;
    CommandRoute route{&doc, &pane};

    doc.allowA = false;
    CmdUI a(ID_A);
    EXPECT_TRUE(route.Update(a));
    EXPECT_EQ(a.Enabled(), false) << "the derived class keeps its base's update rule";

    CmdUI b(ID_B);
    EXPECT_TRUE(route.Update(b));
    EXPECT_EQ(b.Enabled(), true) << "a handler without a rule is available";

    CmdUI p(ID_PANE);
    // The document has no entry for the pane, so the route goes on to the second target.
    EXPECT_TRUE(route.Update(p));
    EXPECT_EQ(p.Text(), "3 of 10");
    EXPECT_EQ(p.Check(), 1);
    EXPECT_EQ(p.Enabled(), true);

    CmdUI none(ID_NOBODY);
    EXPECT_FALSE(route.Update(none));
    // Nothing was set, which lets a caller tell an unanswered update from a disabled command.
    EXPECT_FALSE(none.Enabled().has_value());
    EXPECT_FALSE(none.Text().has_value());
}
