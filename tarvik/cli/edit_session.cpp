// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/edit_session.h"

#include "platform/core/command_target.h"
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/model/app_settings.h"

// Carries out an editing command in a fixed order: lock, open, select, run, save. A step that
// fails ends it, and since the save comes last, a refused command leaves the file unwritten. The
// session keeps two orders: m_fileOrder, taken while auto sort is off, turns the user's index into
// an item, while the document's own lists may be sorted afterwards as the profile says. The lock
// is a member, so it lasts until the session is destroyed, after the save.
int EditWithCommand(const Arguments& args, unsigned commandId, std::string_view whyNot, bool onItem) {
    EditSession session(args);
    const std::string& path = args.Positional(0);
    if (!session.Open(path)) return EXIT_STATUS_FAILURE;
    if (onItem && !session.SelectItem(args.Positional(1))) return EXIT_STATUS_FAILURE;
    if (!session.Run(commandId, whyNot)) return EXIT_STATUS_FAILURE;
    return session.Save(path);
}

EditSession::EditSession(const Arguments& args) : m_command(args.Command()), m_confirmation(args.Has("yes")) {
    LoadSettings();
    m_doc.m_bRecordMostRecent = false;  // a script's edit must not change the list the window opens next
}

bool EditSession::Lock(const std::string& path) {
    if (path == "-") return true;  // standard input or output: nobody else edits that
    m_lock = std::make_unique<platform::EditLock>(path);
    if (m_lock->Locked()) return true;
    m_lock->ReportFailure(path);
    return false;
}

bool EditSession::Open(const std::string& path) {
    SetFailureSubject(path);
    if (!Lock(path)) return false;
    // The file's order is taken before the profile's auto sort reorders the lists.
    const int16_t autoSort = AppSettings().m_bAutoSort;
    // Switched off only for the opening and put back before the result is checked, so a failed
    // open leaves the setting as it was.
    AppSettings().m_bAutoSort = 0;
    const bool opened = m_doc.OnOpenDocument(path);
    AppSettings().m_bAutoSort = autoSort;
    if (!opened) return false;
    m_fileOrder = FileOrder(m_doc);
    if (autoSort) {
        m_doc.m_bAutoSort = 1;
        m_doc.SortItems(m_doc.m_allItems);
        m_doc.SortItems(m_doc.m_shownItems);
    }
    return true;
}

bool EditSession::New(const std::string& path) {
    SetFailureSubject(path);
    return m_doc.OnNewDocument();
}

CTarvikItem* EditSession::SelectItem(const std::string& position) {
    // Six digits at most keep stoul within range; 1000000, abc and an empty position become 0,
    // which the check below refuses.
    const bool digits = !position.empty() && position.size() < 7 &&
                        position.find_first_not_of("0123456789") == std::string::npos;
    const size_t n = digits ? std::stoul(position) : 0;
    if (n < 1 || n > m_fileOrder.size()) {
        Tell("there is no item " + position + "; the list holds " + std::to_string(m_fileOrder.size()) +
                            (m_fileOrder.size() == 1 ? " item" : " items"));
        return nullptr;
    }
    CTarvikItem* item = m_fileOrder[n - 1];
    // The current index counts rows of the shown list, so the item's place there is looked up;
    // after sorting it can differ from n - 1.
    int shown = -1;
    CTarvikDoc::FindItem(m_doc.m_shownItems, item, shown);
    m_doc.SetCurrentIndex(shown);
    m_doc.NotifyCurrentItem();
    return item;
}

bool EditSession::Run(unsigned commandId, std::string_view whyNot) {
    platform::CommandRoute route{&m_doc};
    platform::CmdUI state(commandId);
    route.Update(state);
    if (state.Enabled() == false) {
        Tell(whyNot);
        return false;
    }
    route.Execute(commandId);
    // Every editing command marks the list modified when, and only when, it did its work.
    if (m_doc.IsModified()) return true;
    // Told only when a question got No; otherwise the failure passes without a message from here.
    if (m_confirmation.Refused()) Tell("Not confirmed, nothing was changed (--yes confirms).");
    return false;
}

int EditSession::Save(const std::string& path) {
    return m_doc.OnSaveDocument(path) ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

void EditSession::Tell(std::string_view why) const { TellFailure(why); }
