// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Classic font faces mapped to the faces installed here, and font descriptions made into QFonts.
#include <QFont>
#include <string>

#include "platform/core/device_context.h"

class QPaintDevice;

namespace platform {

// Both programs call this once at start-up, before any widget is made.
void InstallFontSubstitutions();

// Sizes of the description are pixels of device.
QFont ToQFont(const FontDesc& font, const QPaintDevice* device);

// A dialog template's font.
QFont DialogFont(const std::string& face, int pointSize);

}  // namespace platform
