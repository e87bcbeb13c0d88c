// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/list_versions.h"

#include <cerrno>
#include <cstring>

#include "platform/core/clock.h"
#include "platform/core/exceptions.h"
#include "tarvik/model/version_store.h"

namespace {

// Keeps earlier versions through VersionStore while keeping is on, and hands failures to a
// callback instead of the caller. The keeping functions pass their work as a lambda to Guarded,
// which records the outcome in the one shared Keeping state. A successful keep makes thinning due,
// and ThinKeptVersions does it when called later.
struct Keeping {
    bool on = false;
    bool failing = false;
    bool thinningDue = false;
    std::string by;
    std::function<void(const std::string&, const std::string&)> tell;
};

Keeping& State() {
    static Keeping keeping;
    return keeping;
}

void Tell(const std::string& path, const char* reason) noexcept {
    Keeping& state = State();
    if (state.failing || !state.tell) return;
    try {
        state.tell(path, reason);
    } catch (...) {  // out of memory: the save goes on untold
    }
}

template <class Keep>
void Guarded(const std::string& path, const Keep& keep) noexcept {
    Keeping& state = State();
    if (!state.on) return;
    try {
        // The store is made inside the try, so a failure to construct it is told like a failed
        // keep.
        keep(VersionStore());
        state.failing = false;
        state.thinningDue = true;
        return;
    } catch (const platform::FileException& e) {
        // An exception without a system error number is told as EIO, since the text for 0 would
        // speak of success.
        Tell(path, std::strerror(e.m_osError ? e.m_osError : EIO));
    } catch (...) {
        Tell(path, std::strerror(ENOMEM));
    }
    // Set only after Tell, which stays silent once this is true: of keeps that fail, fail, succeed
    // and fail, the first and the fourth are told.
    state.failing = true;
}

}  // namespace

void StartKeepingVersions(std::string by, std::function<void(const std::string& path, const std::string& reason)> tell) {
    // Replaces the whole state, so a failure told earlier can be told again.
    State() = Keeping{true, false, false, std::move(by), std::move(tell)};
}

void StopKeepingVersions() { State() = Keeping{}; }

void KeepVersionOfFile(const std::string& realPath, const platform::FileRecord* replaced) noexcept {
    // -1 stands where KeepVersionOfTaskFile passes its number of tasks.
    Guarded(realPath, [&](const VersionStore& store) { store.KeepFile(realPath, State().by, -1, replaced); });
}

void KeepVersionOfTaskFile(const std::string& realPath, int itemCount) noexcept {
    Guarded(realPath, [&](const VersionStore& store) { store.KeepFile(realPath, State().by, itemCount); });
}

void ThinKeptVersions() noexcept {
    Keeping& state = State();
    if (!state.thinningDue) return;
    state.thinningDue = false;
    try {
        VersionStore().Thin(platform::CurrentTime());
    } catch (...) {  // what is not thinned now is thinned after the next keep
    }
}

void KeepVersionOfBytes(const std::string& path, std::string_view bytes) noexcept {
    Guarded(path, [&](const VersionStore& store) { store.KeepBytes(path, bytes, kAnotherProgram); });
}
