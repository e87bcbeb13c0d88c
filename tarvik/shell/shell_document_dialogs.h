// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The document's Sort Options and Search questions, answered with the real dialogs. The shell
// installs one of these with SetDocumentDialogs at start-up.
#include "tarvik/model/document_dialogs.h"

namespace tarvik {

class ShellDocumentDialogs : public DocumentDialogs {
public:
    bool AskSortOptions(int16_t& nSortKey) override;
    bool AskSearchOptions(SearchOptions& options) override;
};

}  // namespace tarvik
