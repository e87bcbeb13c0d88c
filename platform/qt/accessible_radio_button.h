// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Radio buttons of templates keep their groups by WS_GROUP, not by Qt's auto-exclusive rule,
// which Qt's own interface takes for a check box; this one tells assistive tools what they are.

namespace platform {

// Installs the interface for every QRadioButton; once is enough, later calls do nothing.
void InstallRadioButtonAccessible();

}  // namespace platform
