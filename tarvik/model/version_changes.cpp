// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/version_changes.h"

#include <span>
#include <vector>
#include <unordered_map>

namespace {

// Compares two item lists without regard to their order, puts the differences into words, and
// reads the items of a list from its bytes. ChangesBetween counts WholeItem keys to cancel the
// items alike on both sides, then counts the tasks of the leftovers to tell added and removed
// items from changed ones.
std::string WholeItem(const CTarvikItem& item) {
    std::string key(item.m_strTask);
    // The zero byte keeps the parts apart: without it, task "ab" with note "c" would give the same
    // key as task "a" with note "bc".
    key += '\0';
    key += item.m_strNote;
    key += '\0';
    key += std::to_string(item.m_date) + ' ' + std::to_string(item.m_bCompleted) + ' ' + std::to_string(item.m_nPriority);
    return key;
}

using Items = std::vector<const CTarvikItem*>;

Items Borrowed(const OwnedItemList& list) {
    Items items;
    items.reserve(list.size());
    for (const auto& item : list) items.push_back(item.get());
    return items;
}

// How many of each key one side has more than the other; positive for the version's side.
template <class KeyOf>
std::unordered_map<std::string, int> Surplus(const Items& version, const Items& now, KeyOf key) {
    std::unordered_map<std::string, int> surplus;
    for (const CTarvikItem* item : version) ++surplus[key(*item)];
    for (const CTarvikItem* item : now) --surplus[key(*item)];
    return surplus;
}

void Append(std::string& text, int count, const char* what) {
    if (count == 0) return;
    if (!text.empty()) text += ", ";
    text += std::to_string(count) + " " + what;
}

}  // namespace

ItemChanges ChangesBetween(const OwnedItemList& versionList, const OwnedItemList& nowList) {
    // Items alike in every part cancel out; what is left is paired by task.
    const Items version = Borrowed(versionList), now = Borrowed(nowList);
    Items onlyInVersion, onlyNow;
    // Duplicates cancel one for one. With three alike in the version and one now the count is 2,
    // so the loop below takes the first two and skips the third.
    auto whole = Surplus(version, now, WholeItem);
    for (const CTarvikItem* item : version)
        if (int& n = whole[WholeItem(*item)]; n > 0) {
            --n;
            onlyInVersion.push_back(item);
        }
    for (const CTarvikItem* item : now)
        if (int& n = whole[WholeItem(*item)]; n < 0) {
            ++n;
            onlyNow.push_back(item);
        }
    ItemChanges changes;
    for (const auto& [task, n] : Surplus(onlyInVersion, onlyNow, [](const CTarvikItem& i) { return std::string(i.m_strTask); })) {
        (void)task;
        if (n > 0) changes.removed += n;
        else changes.added -= n;
    }
    // Leftovers now that are not added share their task with a leftover of the version. If the
    // version leaves tasks A and B and the list now leaves A and C, B is removed, C is added, and
    // 2 - 1 = 1 is changed.
    changes.changed = static_cast<int>(onlyNow.size()) - changes.added;
    return changes;
}

std::string DescribeChanges(const ItemChanges& changes) {
    std::string text;
    Append(text, changes.added, "added");
    Append(text, changes.removed, "removed");
    Append(text, changes.changed, "changed");
    return text.empty() ? "the same as now" : text;
}

std::string VersionTimeText(std::time_t time) {
    std::tm local {};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

OwnedItemList ReadListItems(std::string_view bytes) {
    platform::Archive ar(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    CTarvikDoc doc;
    doc.Serialize(ar);
    // The member needs an explicit move: the list owns its items and cannot be copied.
    return std::move(doc.m_allItems);
}
