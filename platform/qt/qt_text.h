// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The one place where Windows-1252 texts of the model cross into Qt and back.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

QString ToQString(std::string_view cp1252);
// Nothing when a character of the text has no Windows-1252 byte: the caller refuses, never alters.
std::optional<std::string> FromQString(const QString& text);
bool IsCp1252Text(const QString& text);

}  // namespace platform
