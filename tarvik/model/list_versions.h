// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Keeping earlier versions of lists on behalf of the running program or tvk. Keeping never
// stops what replaces the list: a failure is told once, and again only after a keep succeeded.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/file_io.h"

// Turns keeping on, in the default store, naming the replacer ("Tarvik", "tvk purge"); tell gets
// the list's path and the reason of a failure. Off until this is called, so that tests and tools
// keep nothing unasked.
void StartKeepingVersions(std::string by, std::function<void(const std::string& path, const std::string& reason)> tell);
void StopKeepingVersions();
// Keeps the list file at realPath before this program replaces it: a hook for WriteFileAtomically.
void KeepVersionOfFile(const std::string& realPath, const platform::FileRecord* replaced) noexcept;
// Keeps a task file of a calendar list (or the calendar file) before it is replaced or removed;
// itemCount is the number of tasks it holds.
void KeepVersionOfTaskFile(const std::string& realPath, int itemCount) noexcept;
// Lets old versions go after one was kept, when the program has time: removing a large file
// takes longer than keeping one, so it never delays a save.
void ThinKeptVersions() noexcept;
// Keeps bytes that were read from the list at path before another program's file takes their place.
void KeepVersionOfBytes(const std::string& path, std::string_view bytes) noexcept;
// The replacer named for an outside change.
constexpr std::string_view kAnotherProgram = "another program";
