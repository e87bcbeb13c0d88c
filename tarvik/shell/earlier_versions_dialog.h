// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// File > Earlier Versions: the versions kept of the active list, newest first, each with what
// the list holds now against it; ends with Open or Restore on the chosen one, or Close.
#include <functional>
#include <string_view>
#include <vector>

#include "tarvik/model/tarvik_doc.h"
#include "tarvik/model/version_changes.h"
#include "tarvik/model/version_store.h"
#include "tarvik/shell/modal_dialog.h"

namespace tarvik {

class CEarlierVersionsDialog : public ModalDialog {
public:
    // What a version holds against the list as it is now ("2 added, 1 removed").
    using Describer = std::function<std::string(const ListVersion& version)>;
    // The description of a list file's version against the items now.
    static Describer AgainstItems(const OwnedItemList& now,
                                  std::function<OwnedItemList(std::string_view bytes)> readItems);
    // The same for the versions of a list file.
    static Describer AgainstListFile(const OwnedItemList& now) {
        return AgainstItems(now, [](std::string_view bytes) { return ReadListItems(bytes); });
    }
    // restoresFiles: Restore puts a calendar's file back rather than the items into the window.
    CEarlierVersionsDialog(std::vector<ListVersion> versions, Describer describe, QWidget* parent = nullptr,
                           bool restoresFiles = false);

    const std::vector<ListVersion>& Versions() const { return m_versions; }
    // The version chosen when the dialog ended with IDC_VERSION_OPEN or IDC_VERSION_RESTORE.
    int m_nChosen = -1;
    // Compares the versions not yet compared; the dialog itself does one each time the event
    // loop runs empty, so that it opens at once however long the list is.
    void CompareAll();

protected:
    bool OnInitDialog() override;

private:
    void CompareNext();
    void CompareOne();
    void Choose(int result);
    void UpdateButtons();

    std::vector<ListVersion> m_versions;
    Describer m_describe;
    bool m_restoresFiles;
    size_t m_nextCompared = 0;
};

}  // namespace tarvik
