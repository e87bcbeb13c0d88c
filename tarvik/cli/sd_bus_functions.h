// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The sd-bus functions of libsystemd, loaded when a command first needs the bus: loading the
// library and the six it needs costs every other tvk command about a millisecond and 2.5 MB.
#include <systemd/sd-bus.h>

struct SdBusFunctions {
    decltype(&sd_bus_open_user) open_user;
    decltype(&sd_bus_flush_close_unref) flush_close_unref;
    decltype(&sd_bus_add_match) add_match;
    decltype(&sd_bus_match_signal) match_signal;
    decltype(&sd_bus_call) call;
    decltype(&sd_bus_call_method) call_method;
    decltype(&sd_bus_process) process;
    decltype(&sd_bus_wait) wait;
    decltype(&sd_bus_error_free) error_free;
    decltype(&sd_bus_message_new_method_call) message_new_method_call;
    decltype(&sd_bus_message_append) message_append;
    decltype(&sd_bus_message_read) message_read;
    decltype(&sd_bus_message_read_strv) message_read_strv;
    decltype(&sd_bus_message_unref) message_unref;
};

// The functions, or nullptr when libsystemd cannot be loaded.
const SdBusFunctions* SdBus();
