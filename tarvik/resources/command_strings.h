// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Registers the status-bar prompts of every command and the platform's standard texts.

namespace tarvik {

void RegisterCommandStrings();

}  // namespace tarvik
