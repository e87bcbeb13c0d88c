// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/low_resources.h"

#include "platform/core/message_box.h"
#include "platform/core/resource_probe.h"
#include "tarvik/resources/tarvik_strings.h"

namespace {
// Measures free memory and three resource percentages on each check and warns when one is below
// its minimum. g_warned carries over between calls, so one shortage gives one message unless the
// caller insists.
constexpr uint64_t kMinFreeMemory = 0x5000;
constexpr int kMinFreePercent = 15;

bool g_warned = false;

bool ResourcesLow() {
    const platform::FreeResources free = platform::GetResourceProbe().Measure();
    return free.freeMemoryBytes < kMinFreeMemory || free.systemPercent < kMinFreePercent ||
           free.graphicsPercent < kMinFreePercent || free.userPercent < kMinFreePercent;
}
}  // namespace

bool CheckLowResources(bool alwaysWarn) {
    if (!ResourcesLow()) {
        g_warned = false;
    } else if (!g_warned || alwaysWarn) {
        // Set before the message, so a check made while it is showing does not repeat it.
        g_warned = true;
        platform::ShowMessage(IDS_LOW_RESOURCES, platform::MessageButtons::Ok, platform::MessageIcon::Stop);
    }
    // By now the flag matches the measurement: cleared when sufficient, set when low.
    return g_warned;
}
