// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Tarvik's text resources (the warranty text) and the about box's credit lines.
#include <optional>
#include <span>
#include <string_view>

namespace tarvik {

// The name under which the about box asks for the warranty text.
constexpr std::string_view kWarrantyTextName = "WarrantyText";

// Windows-1252 text with CR LF line ends and no terminating zero, exactly as long as the resource.
std::string_view WarrantyText();

// The text resource of that name, which is matched without regard to case; nullopt when none.
std::optional<std::string_view> FindTextResource(std::string_view name);

// The centred lines under the version in the about box, top to bottom.
std::span<const char* const> AboutCreditLines();

}  // namespace tarvik
