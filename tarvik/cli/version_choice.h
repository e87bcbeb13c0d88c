// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// An earlier version of a list named on the command line by its number in tvk versions.
#include <optional>
#include <string>

#include "tarvik/model/tarvik_doc.h"
#include "tarvik/model/version_store.h"

// Version number (counted from 1, newest first) of the list at path; nothing, with the reason
// told, when there is no such version.
std::optional<ListVersion> ChosenVersion(const std::string& path, const std::string& number);
// The version's bytes, loaded into the document's list of all items as well; nothing after a
// reported failure (a version that cannot be read or is damaged).
std::optional<std::string> ReadVersion(const ListVersion& version, CTarvikDoc& doc);
