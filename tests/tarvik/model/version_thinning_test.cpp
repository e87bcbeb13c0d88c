// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tarvik/model/version_thinning.h"

namespace {

// At midnight, hours and days counted back from now have the same boundaries as clock hours and
// UTC days, so the offsets in the table place each version in a definite hour or day.
constexpr std::time_t kNow = 1798848000;  // a Saturday, 00:00 UTC
constexpr std::time_t kMinute = 60, kHour = 3600, kDay = 86400;

// Each version is written as its list, its time and its size. totalBytes is the limit for the
// sizes of all lists together, and thinned holds indexes into versions, in ascending order.
struct ThinningCase {
    const char* what;
    std::vector<KeptVersion> versions;  // of each list, newest first
    uint64_t totalBytes;
    std::vector<size_t> thinned;
};

class Thinning : public testing::TestWithParam<ThinningCase> {};

TEST_P(Thinning, KeepsWhatTheTiersAndTheSizeAllow) {
    const ThinningCase& c = GetParam();
    EXPECT_EQ(VersionsToThin(c.versions, kNow, c.totalBytes), c.thinned) << c.what;
}

// Weeks: 40 and 41 days ago share a week, so the older, index 1, goes, while 47 days ago falls in
// the week before and stays. Size: five versions of 40 make 200 against a limit of 100. Indexes 0
// and 2 are the newest of their lists and stay; the others go from the oldest on, 4, 1, then 3,
// which leaves 160, 120 and at last 80. When the newest alone takes 500 of 100, it still stays and
// only index 1 goes.
INSTANTIATE_TEST_SUITE_P(
    Table, Thinning,
    testing::Values(
        ThinningCase{"the last hour stays whole",
                     {{0, kNow - 1, 1}, {0, kNow - 10 * kMinute, 1}, {0, kNow - 59 * kMinute, 1}}, 100, {}},
        ThinningCase{"one an hour for a day: the newest of each hour",
                     {{0, kNow - 2 * kHour + 50 * kMinute, 1}, {0, kNow - 2 * kHour + 10 * kMinute, 1},
                      {0, kNow - 3 * kHour + 30 * kMinute, 1}, {0, kNow - 23 * kHour, 1}},
                     100, {1}},
        ThinningCase{"one a day for a month",
                     {{0, kNow - 2 * kDay + 20 * kHour, 1}, {0, kNow - 2 * kDay + kHour, 1},
                      {0, kNow - 3 * kDay + 5 * kHour, 1}, {0, kNow - 29 * kDay + 2 * kHour, 1},
                      {0, kNow - 29 * kDay + kHour, 1}},
                     100, {1, 4}},
        ThinningCase{"one a week after a month",
                     {{0, kNow - 40 * kDay, 1}, {0, kNow - 41 * kDay, 1}, {0, kNow - 47 * kDay, 1},
                      {0, kNow - 400 * kDay, 1}},
                     100, {1}},
        ThinningCase{"the newest of a list stays however old and however close to another",
                     {{0, kNow - 40 * kDay, 1}, {1, kNow - 40 * kDay - 1, 1}, {1, kNow - 40 * kDay - 2, 1}}, 100, {2}},
        ThinningCase{"over the size the oldest go first, across lists, but never a list's newest",
                     {{0, kNow - 1, 40}, {0, kNow - 5 * kMinute, 40}, {1, kNow - 2, 40}, {1, kNow - 3 * kMinute, 40},
                      {0, kNow - 50 * kMinute, 40}},
                     100, {1, 3, 4}},
        ThinningCase{"the newest alone may be over the size", {{0, kNow - kDay * 2, 500}, {0, kNow - kDay * 3, 1}},
                     100, {1}},
        ThinningCase{"versions of the same second: the older goes first",
                     {{0, kNow - 5, 40}, {0, kNow - 5, 40}, {0, kNow - 5, 40}}, 90, {2}}));

}  // namespace
