// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// How much memory and how many resources the program can still take. The program asks the
// installed probe; tests install a scripted one.
#include <cstdint>
#include <string_view>

namespace platform {

struct FreeResources {
    uint64_t freeMemoryBytes = 0;
    // Each 0 to 100: how much of that resource is still free.
    int systemPercent = 100;
    int graphicsPercent = 100;
    int userPercent = 100;
};

class ResourceProbe {
public:
    virtual ~ResourceProbe() = default;
    virtual FreeResources Measure() = 0;
};

// The installed probe; the Linux one when none is installed.
ResourceProbe& GetResourceProbe();
void SetResourceProbe(ResourceProbe* probe);

// Free memory is what the kernel reports available (MemAvailable), capped by what is left of the
// process's address-space limit. The percentages are the descriptors left under RLIMIT_NOFILE
// (system), the address space left under RLIMIT_AS (graphics), and available memory of MemTotal
// (user interface); an unlimited resource is 100 percent free.
class LinuxResourceProbe : public ResourceProbe {
public:
    FreeResources Measure() override;
};

struct MemoryInfo {
    uint64_t availableBytes = 0;
    uint64_t totalBytes = 0;
};
// Reads /proc/meminfo's text; a kernel without MemAvailable counts MemFree.
MemoryInfo ParseMemInfo(std::string_view text);

// Answers with the figures it was given; installs itself for its lifetime.
class ScriptedResourceProbe : public ResourceProbe {
public:
    explicit ScriptedResourceProbe(FreeResources figures = {1u << 30, 100, 100, 100});
    ~ScriptedResourceProbe() override;
    FreeResources Measure() override { return m_figures; }
    void Set(FreeResources figures) { m_figures = figures; }

private:
    FreeResources m_figures;
    ResourceProbe* m_previous;
};

}  // namespace platform
