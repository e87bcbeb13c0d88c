// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/item_view.h"

#include "platform/core/message_box.h"
#include "tarvik/resources/tarvik_strings.h"

// Reads one item's body from a list file and shows a message when a file's version is too late.
// Each read moves the archive on, so the reads must keep the stored order.
ItemView ReadItemBody(platform::Archive& ar) {
    ItemView item;
    item.task = ar.ReadStringView();
    item.note = ar.ReadStringView();
    item.date = ar.ReadDWord();
    item.completed = static_cast<int16_t>(ar.ReadWord());
    item.priority = static_cast<int16_t>(ar.ReadWord());
    return item;
}

// Other causes show nothing here; ReadListItems rethrows in either case.
void TellIfLaterVersion(const platform::ArchiveException& e) {
    if (e.m_cause == platform::ArchiveException::badSchema) platform::ShowMessage(IDS_OLD_FILE_VERSION);
}
