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

// How much larger than the usual 9 points the desktop's general font is (its theme, qt6ct), so that
// people who chose larger text get it in the templates and rows too; never below 1.
double DesktopFontScale();
// A screen font grown by the desktop's font scale; printing fonts keep their sizes.
FontDesc ScaledForDesktop(FontDesc font);

// A dialog template's font, grown by the desktop's font scale.
QFont DialogFont(const std::string& face, int pointSize);

}  // namespace platform
