// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/resource_probe.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/file_io.h"

namespace platform {
namespace {

// Measures free memory and the room left under the process's limits from /proc and getrlimit,
// behind a probe that can be replaced. GetResourceProbe returns the probe in g_probe, or a static
// Linux one when it is null. The pointer does not own its target, so an installed probe has to
// stay alive until it is replaced. In LinuxResourceProbe::Measure a limit or memory total that
// cannot be found counts as plenty, not as a shortage.
ResourceProbe* g_probe = nullptr;

// The number in kB after "Name:" in a /proc text, in bytes.
std::optional<uint64_t> FieldBytes(std::string_view text, std::string_view name) {
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == text.npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // The colon has to follow the name directly, so a longer field name with the same
        // beginning does not match. The length test comes first because it makes the index valid.
        if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':') continue;
        line.remove_prefix(name.size() + 1);
        // With nothing but blanks left the search gives npos; min turns that into the full length,
        // and the empty rest then fails to parse.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        uint64_t kb = 0;
        if (std::from_chars(line.data(), line.data() + line.size(), kb).ec != std::errc()) return std::nullopt;
        // "MemFree: 2048 kB" gives 2097152 bytes.
        return kb * 1024;
    }
    return std::nullopt;
}

std::string ReadOrEmpty(const char* path) {
    try {
        return ReadWholeFile(path);
    } catch (const std::exception&) {
        // An unreadable file becomes an empty text, in which FieldBytes finds no field.
        return {};
    }
}

int PercentLeft(uint64_t used, uint64_t limit) {
    if (limit == 0) return 100;  // not known: never a reason to warn
    // Capping used at the limit keeps the unsigned subtraction from wrapping. The result rounds
    // down: 30 used of 120 leaves 75, 1 of 1000 leaves 99.
    return static_cast<int>((limit - std::min(used, limit)) * 100 / limit);
}

std::optional<uint64_t> SoftLimit(int resource) {
    struct rlimit limit {};
    // A failed query and an unlimited resource both give no value, so Measure keeps the default of
    // 100 percent.
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<uint64_t>(limit.rlim_cur);
}

uint64_t OpenDescriptors() {
    std::error_code error;
    uint64_t count = 0;
    // The error-code forms do not throw for a directory that cannot be read; the loop ends and the
    // count so far stands.
    for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end; it.increment(error))
        ++count;
    return count > 0 ? count - 1 : 0;  // less the one that lists them
}

}  // namespace

ResourceProbe& GetResourceProbe() {
    static LinuxResourceProbe linuxProbe;
    return g_probe ? *g_probe : linuxProbe;
}

void SetResourceProbe(ResourceProbe* probe) { g_probe = probe; }

MemoryInfo ParseMemInfo(std::string_view text) {
    MemoryInfo info;
    info.totalBytes = FieldBytes(text, "MemTotal").value_or(0);
    info.availableBytes = FieldBytes(text, "MemAvailable").value_or(FieldBytes(text, "MemFree").value_or(0));
    return info;
}

FreeResources LinuxResourceProbe::Measure() {
    FreeResources figures;
    const MemoryInfo memory = ParseMemInfo(ReadOrEmpty("/proc/meminfo"));
    // An unknown total gives the largest value, which the address-space limit below can still
    // lower.
    figures.freeMemoryBytes = memory.totalBytes ? memory.availableBytes : UINT64_MAX;
    figures.userPercent = PercentLeft(memory.totalBytes - std::min(memory.availableBytes, memory.totalBytes),
                                      memory.totalBytes);
    if (auto limit = SoftLimit(RLIMIT_NOFILE)) figures.systemPercent = PercentLeft(OpenDescriptors(), *limit);
    if (auto limit = SoftLimit(RLIMIT_AS)) {
        uint64_t used = FieldBytes(ReadOrEmpty("/proc/self/status"), "VmSize").value_or(0);
        figures.graphicsPercent = PercentLeft(used, *limit);
        // The smaller figure wins: with 8 GB available but 1 GB left under the limit, 1 GB is
        // reported.
        figures.freeMemoryBytes = std::min(figures.freeMemoryBytes, *limit - std::min(used, *limit));
    }
    return figures;
}

// m_previous takes the old probe before this one is installed. Nested scripted probes have to be
// destroyed in reverse order, or a destructor would put back the wrong one.
ScriptedResourceProbe::ScriptedResourceProbe(FreeResources figures) : m_figures(figures), m_previous(g_probe) {
    SetResourceProbe(this);
}

ScriptedResourceProbe::~ScriptedResourceProbe() { SetResourceProbe(m_previous); }

}  // namespace platform
