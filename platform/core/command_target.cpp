// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/command_target.h"

#include <algorithm>

namespace platform {

// Finds the function for a command number in static tables and calls it with the target as its
// argument. A target asks its class's table and then the base tables behind it, so an entry in a
// derived table wins over one for the same number further back. A route repeats this over its
// targets in order and stops at the first that answers.
CommandHandler CommandMap::FindCommand(unsigned id) const {
    for (const CommandMap* map = this; map; map = map->m_base)
        for (const auto& entry : map->m_entries)
            if (entry.id == id && entry.command) return entry.command;
    return nullptr;
}

UpdateHandler CommandMap::FindUpdate(unsigned id) const {
    for (const CommandMap* map = this; map; map = map->m_base)
        for (const auto& entry : map->m_entries)
            if (entry.id == id && entry.update) return entry.update;
    return nullptr;
}

bool CommandTarget::OnCommand(unsigned id) {
    const CommandMap* map = GetCommandMap();
    CommandHandler handler = map ? map->FindCommand(id) : nullptr;
    if (!handler) return false;
    handler(*this);
    return true;
}

bool CommandTarget::OnUpdateCommand(CmdUI& ui) {
    const CommandMap* map = GetCommandMap();
    UpdateHandler handler = map ? map->FindUpdate(ui.Id()) : nullptr;
    if (!handler) return false;
    handler(*this, ui);
    return true;
}

bool CommandTarget::HasCommandHandler(unsigned id) const {
    const CommandMap* map = GetCommandMap();
    return map && map->FindCommand(id);
}

CommandRoute::CommandRoute(std::initializer_list<CommandTarget*> targets) {
    // Nulls are dropped here, so the loops below can call through each pointer without a check.
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(m_targets), [](CommandTarget* t) { return t; });
}

bool CommandRoute::Execute(unsigned id) const {
    return std::any_of(m_targets.begin(), m_targets.end(), [id](CommandTarget* t) { return t->OnCommand(id); });
}

bool CommandRoute::Update(CmdUI& ui) const {
    for (CommandTarget* t : m_targets)
        if (t->OnUpdateCommand(ui)) return true;
    // No update handler answered, so a command counts as available if a handler for it exists; the
    // handler is only looked up, not run.
    if (std::none_of(m_targets.begin(), m_targets.end(), [&](CommandTarget* t) { return t->HasCommandHandler(ui.Id()); }))
        return false;
    ui.Enable(true);
    return true;
}

}  // namespace platform
