// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/resource_probe.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

using platform::FreeResources;
using platform::LinuxResourceProbe;

// Parses memory figures from given text, then measures the running process under lowered limits.
// SoftLimit holds a limit for one block, so the probe measures inside it and the results are
// checked once the old limit is back. MappedBytes gives the size from which the address space
// limit is chosen.
TEST(ResourceProbe, ParsesMemInfoFallingBackToMemFree) {
    auto withAvailable = platform::ParseMemInfo(
        "MemTotal:        8000000 kB\nMemFree:          100000 kB\nMemAvailable:    2000000 kB\n");
    EXPECT_EQ(withAvailable.totalBytes, 8000000ull * 1024);
    EXPECT_EQ(withAvailable.availableBytes, 2000000ull * 1024);

    auto oldKernel = platform::ParseMemInfo("MemTotal:\t1000 kB\nMemFree:\t250 kB\nBuffers: 3 kB\n");
    EXPECT_EQ(oldKernel.availableBytes, 250ull * 1024);

    // The first name only starts like MemTotal and the second value is no number, so both figures
    // stay 0.
    auto garbage = platform::ParseMemInfo("MemTotalX: 5 kB\nMemAvailable: lots\n");
    EXPECT_EQ(garbage.totalBytes, 0u);
    EXPECT_EQ(garbage.availableBytes, 0u);
}

// Lowers one soft limit for the lifetime of the object.
class SoftLimit {
public:
    SoftLimit(int resource, rlim_t value) : m_resource(resource) {
        getrlimit(resource, &m_saved);
        struct rlimit lowered = m_saved;
        // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft
        // one again without special rights.
        lowered.rlim_cur = value;
        m_ok = setrlimit(resource, &lowered) == 0;
    }
    ~SoftLimit() { setrlimit(m_resource, &m_saved); }
    bool ok() const { return m_ok; }

private:
    int m_resource;
    struct rlimit m_saved {};
    bool m_ok = false;
};

// Finds the line starting with "VmSize:", skips those 7 characters and turns kB into bytes.
// Returns 0 if there is no such line.
uint64_t MappedBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

TEST(ResourceProbe, LinuxFiguresFollowTheProcessLimits) {
    LinuxResourceProbe probe;
    FreeResources normal = probe.Measure();
    EXPECT_GT(normal.freeMemoryBytes, 20480u);
    for (int percent : {normal.systemPercent, normal.graphicsPercent, normal.userPercent}) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }

    FreeResources fewDescriptors;
    {
        SoftLimit limit(RLIMIT_NOFILE, 8);
        ASSERT_TRUE(limit.ok());
        fewDescriptors = probe.Measure();
    }
    EXPECT_LT(fewDescriptors.systemPercent, 100);

    FreeResources halfAddressSpace;
    // Taken before the limit is set. With twice the mapped size allowed, about half is left; the
    // range of 40 to 60 percent leaves room for memory mapped in between.
    const uint64_t doubleMapped = MappedBytes() * 2;
    {
        SoftLimit limit(RLIMIT_AS, doubleMapped);
        ASSERT_TRUE(limit.ok());
        halfAddressSpace = probe.Measure();
    }
    EXPECT_GE(halfAddressSpace.graphicsPercent, 40);
    EXPECT_LE(halfAddressSpace.graphicsPercent, 60);
    EXPECT_LE(halfAddressSpace.freeMemoryBytes, doubleMapped * 6 / 10) << "capped by the address space left";
}
