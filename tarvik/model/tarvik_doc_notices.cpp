// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The two notices the document sends its views.
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/model/update_one_item_hint.h"

void CTarvikDoc::NotifyCurrentItem() {
    CUpdateOneItemHint hint;
    UpdateAllViews(nullptr, m_nCurrent, &hint);
}

void CTarvikDoc::NotifyAllItems() { UpdateAllViews(nullptr, 0, nullptr); }
