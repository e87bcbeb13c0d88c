// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/document_dialogs.h"

namespace {

// Holds the one pointer through which dialogs are reached, with an object that answers Cancel
// standing in while it is null, so callers need no null check.
class CancelledDialogs : public DocumentDialogs {
public:
    bool AskSortOptions(int16_t&) override { return false; }
    bool AskSearchOptions(SearchOptions&) override { return false; }
};

// Borrowed: nothing here deletes it.
DocumentDialogs* g_dialogs = nullptr;

}  // namespace

void SetDocumentDialogs(DocumentDialogs* dialogs) { g_dialogs = dialogs; }

DocumentDialogs& GetDocumentDialogs() {
    static CancelledDialogs cancelled;
    return g_dialogs ? *g_dialogs : cancelled;
}
