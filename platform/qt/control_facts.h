// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What the printing renderer needs of each control of a form built from a template.
#include <vector>

#include "platform/core/control_renderer.h"

class QWidget;

namespace platform {

// The form's controls in template order, each with its place in the form: a form scrolled in its
// pane gives the same places as an unscrolled one.
std::vector<ControlFacts> FormControlFacts(const QWidget& form);

}  // namespace platform
