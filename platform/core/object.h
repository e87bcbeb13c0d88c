// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The root of objects passed around by base pointer (update hints, for one), so that a receiver
// can ask what it got with dynamic_cast.
namespace platform {

class Object {
public:
    virtual ~Object() = default;
};

}  // namespace platform
