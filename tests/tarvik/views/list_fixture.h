// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A document with a few items in both lists, for the views' tests.
#include "tarvik/model/tarvik_doc.h"

#include <memory>
#include <string>

struct ListFixture {
    CTarvikDoc doc;

    CTarvikItem* Add(const std::string& task, PackedDate date = MakeDate(5, 7, 1994),
                     int priority = PRIORITY_IMPORTANT, bool completed = false, const std::string& note = {}) {
        auto item = std::make_unique<CTarvikItem>();
        item->m_strTask = task;
        item->m_date = date;
        item->m_nPriority = static_cast<int16_t>(priority);
        item->m_bCompleted = completed ? 1 : 0;
        item->m_strNote = note;
        CTarvikItem* raw = item.get();
        doc.m_allItems.push_back(std::move(item));
        doc.m_shownItems.push_back(raw);
        return raw;
    }
    void AddMany(int count) {
        for (int i = 0; i < count; ++i) Add("Task " + std::to_string(i));
    }
};
