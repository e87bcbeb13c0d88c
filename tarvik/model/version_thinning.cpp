// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/version_thinning.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>

namespace {

constexpr std::time_t kHour = 3600;
constexpr std::time_t kDay = 24 * kHour;
constexpr std::time_t kMonth = 30 * kDay;
constexpr std::time_t kWeek = 7 * kDay;

// The span a version of this age shares with its neighbours, or length 0 for the last hour,
// where every version stays. The length tells the tiers apart.
std::pair<std::time_t, std::time_t> SpanOf(std::time_t time, std::time_t now) {
    const std::time_t age = now - time;
    if (age < kHour) return {0, time};
    const std::time_t length = age < kDay ? kHour : age < kMonth ? kDay : kWeek;
    return {length, time / length};
}

}  // namespace

std::vector<size_t> VersionsToThin(const std::vector<KeptVersion>& versions, std::time_t now, uint64_t totalBytes) {
    std::vector<bool> thinned(versions.size(), false);
    std::vector<bool> newest(versions.size(), false);
    std::set<int> listsSeen;
    std::set<std::tuple<int, std::time_t, std::time_t>> spansTaken;
    for (size_t i = 0; i < versions.size(); ++i) {
        const KeptVersion& v = versions[i];
        newest[i] = listsSeen.insert(v.list).second;
        const auto [length, span] = SpanOf(v.time, now);
        if (length != 0 && !spansTaken.emplace(v.list, length, span).second && !newest[i]) thinned[i] = true;
    }
    uint64_t total = 0;
    for (size_t i = 0; i < versions.size(); ++i)
        if (!thinned[i]) total += versions[i].size;
    // Over the size: the oldest go first, whichever list they belong to.
    std::vector<size_t> byAge(versions.size());
    std::iota(byAge.begin(), byAge.end(), 0);
    std::sort(byAge.begin(), byAge.end(), [&](size_t a, size_t b) {
        return versions[a].time != versions[b].time ? versions[a].time < versions[b].time : a > b;
    });
    for (size_t i : byAge) {
        if (total <= totalBytes) break;
        if (thinned[i] || newest[i]) continue;
        thinned[i] = true;
        total -= versions[i].size;
    }
    std::vector<size_t> out;
    for (size_t i = 0; i < versions.size(); ++i)
        if (thinned[i]) out.push_back(i);
    return out;
}
