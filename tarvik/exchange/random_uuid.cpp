// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/random_uuid.h"

#include "platform/core/exceptions.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <sys/random.h>

// Fills sixteen bytes from the kernel's random source, fixes the six bits that tell version and
// variant, and prints them as text.
std::string RandomUuid() {
    uint8_t bytes[16];
    for (size_t have = 0; have < sizeof bytes;) {
        const ssize_t n = ::getrandom(bytes + have, sizeof bytes - have, 0);
        // A signal can interrupt the call and a short read is allowed, so the loop goes on from
        // the bytes already there.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw platform::FileException::FromErrno(errno);
        have += static_cast<size_t>(n);
    }
    // The low four bits stay random: 0xAB becomes 0x4B.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the RFC 4122 variant
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}
