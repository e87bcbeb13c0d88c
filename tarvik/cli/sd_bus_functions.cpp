// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/sd_bus_functions.h"

#include <dlfcn.h>

namespace {

// Opens libsystemd at run time and fills a table with the addresses of its sd-bus functions. The
// table is handed out only when every name was found, so a caller that gets a non-null pointer may
// call any member. SdBus keeps the first answer for the whole process, so a failed load is not
// tried again.
template <class Function>
bool Load(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const SdBusFunctions* LoadSdBus() {
    static SdBusFunctions functions;  // the library stays loaded for the rest of the process
    // RTLD_NOW resolves the library's own symbols here, so one that cannot be met gives null now
    // and not a failure at a later call.
    void* library = dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    SdBusFunctions& f = functions;
    // Stops at the first missing name and leaves the members after it null. A new member of
    // SdBusFunctions needs its own line here, with name and member matched by hand, as the cast in
    // Load takes any address.
    const bool loaded = Load(library, "sd_bus_open_user", f.open_user) &&
                        Load(library, "sd_bus_flush_close_unref", f.flush_close_unref) &&
                        Load(library, "sd_bus_add_match", f.add_match) &&
                        Load(library, "sd_bus_match_signal", f.match_signal) && Load(library, "sd_bus_call", f.call) &&
                        Load(library, "sd_bus_call_method", f.call_method) &&
                        Load(library, "sd_bus_process", f.process) && Load(library, "sd_bus_wait", f.wait) &&
                        Load(library, "sd_bus_error_free", f.error_free) &&
                        Load(library, "sd_bus_message_new_method_call", f.message_new_method_call) &&
                        Load(library, "sd_bus_message_append", f.message_append) &&
                        Load(library, "sd_bus_message_read", f.message_read) &&
                        Load(library, "sd_bus_message_read_strv", f.message_read_strv) &&
                        Load(library, "sd_bus_message_unref", f.message_unref);
    return loaded ? &functions : nullptr;
}

}  // namespace

const SdBusFunctions* SdBus() {
    static const SdBusFunctions* const functions = LoadSdBus();
    return functions;
}
