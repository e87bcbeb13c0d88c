// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Commands by number: each target class has a static table of handlers, and a route hands a
// command (or the question whether it is available) to a chain of targets in order.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What an update handler decided for one command's menu item, button or status pane.
class CmdUI {
public:
    explicit CmdUI(unsigned id) : m_nID(id) {}
    void Enable(bool on = true) { m_enabled = on; }
    void SetCheck(int check = 1) { m_check = check; }
    void SetText(std::string_view text) { m_text = std::string(text); }

    unsigned Id() const { return m_nID; }
    // Each is empty when the handler did not set it: the item keeps the state it had.
    std::optional<bool> Enabled() const { return m_enabled; }
    std::optional<int> Check() const { return m_check; }
    const std::optional<std::string>& Text() const { return m_text; }

private:
    unsigned m_nID;
    std::optional<bool> m_enabled;
    std::optional<int> m_check;
    std::optional<std::string> m_text;
};

class CommandTarget;
using CommandHandler = void (*)(CommandTarget&);
using UpdateHandler = void (*)(CommandTarget&, CmdUI&);

struct CommandEntry {
    unsigned id;
    CommandHandler command;  // null in an update entry
    UpdateHandler update;    // null in a command entry
};

// One class's table; a derived class's table names its base class's table, which is searched next.
class CommandMap {
public:
    CommandMap(std::initializer_list<CommandEntry> entries, const CommandMap* base = nullptr)
        : m_entries(entries), m_base(base) {}
    CommandHandler FindCommand(unsigned id) const;
    UpdateHandler FindUpdate(unsigned id) const;

private:
    std::vector<CommandEntry> m_entries;
    const CommandMap* m_base;
};

// Builds the entries of class T's table from its member functions:
//   using M = platform::CommandsOf<CMyDoc>;
//   static const platform::CommandMap map{M::Command<&CMyDoc::OnAdd>(ID_ADD), M::Update<&CMyDoc::OnUpdateAdd>(ID_ADD)};
template <class T>
struct CommandsOf {
    template <void (T::*Handler)()>
    static CommandEntry Command(unsigned id) {
        return {id, [](CommandTarget& t) { (static_cast<T&>(t).*Handler)(); }, nullptr};
    }
    template <void (T::*Handler)(CmdUI&)>
    static CommandEntry Update(unsigned id) {
        return {id, nullptr, [](CommandTarget& t, CmdUI& ui) { (static_cast<T&>(t).*Handler)(ui); }};
    }
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Runs this target's handler for the command; false when it has none.
    bool OnCommand(unsigned id);
    // Asks this target's update handler; false when it has none.
    bool OnUpdateCommand(CmdUI& ui);
    bool HasCommandHandler(unsigned id) const;

protected:
    // The class's table; null for a target that handles nothing.
    virtual const CommandMap* GetCommandMap() const { return nullptr; }
};

// The targets a command passes through, first to last: the active view, its document, the child
// frame, the main frame, the application. Whoever knows them builds the route; absent ones are null.
class CommandRoute {
public:
    CommandRoute(std::initializer_list<CommandTarget*> targets);

    // The first target with a handler runs it; false when none has one.
    bool Execute(unsigned id) const;
    // The first target with an update handler decides; with none, a command that some target
    // handles is enabled. False when no target knows the command at all: the caller disables it.
    bool Update(CmdUI& ui) const;

private:
    std::vector<CommandTarget*> m_targets;
};

}  // namespace platform
