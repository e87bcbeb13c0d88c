// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_text.h"

namespace platform {
namespace {
const QStringList kSans = {"Liberation Sans", "DejaVu Sans"};
const QStringList kMono = {"Liberation Mono", "DejaVu Sans Mono"};
const QStringList kSerif = {"Liberation Serif", "DejaVu Serif"};

// fontconfig aliases the metric-compatible faces; the old raster faces have no alias at all.
struct ClassicFace {
    const char* face;
    const QStringList& installed;
};
const ClassicFace kClassicFaces[] = {
    {"MS Sans Serif", kSans}, {"System", kSans},   {"Helv", kSans},     {"MS Shell Dlg", kSans},
    {"Arial", kSans},         {"Courier", kMono},  {"Courier New", kMono}, {"Fixedsys", kMono},
    {"Terminal", kMono},      {"MS Serif", kSerif}, {"Tms Rmn", kSerif}, {"Times New Roman", kSerif},
};

// The installed faces for a face: Qt works out the fallbacks of every family it is asked for
// once, which costs a font sort each, so fonts name the few installed families themselves.
QStringList FamiliesFor(const std::string& face) {
    const QString name = ToQString(face);
    for (const ClassicFace& classic : kClassicFaces)
        if (name.compare(QLatin1String(classic.face), Qt::CaseInsensitive) == 0) return classic.installed;
    return {name};
}
}  // namespace

void InstallFontSubstitutions() {
    for (const ClassicFace& classic : kClassicFaces) QFont::insertSubstitutions(classic.face, classic.installed);
}

QFont ToQFont(const FontDesc& desc, const QPaintDevice* device) {
    QFont font;
    QStringList families = FamiliesFor(desc.face);
    if (desc.pitch == Pitch::Fixed) {
        // A fixed-pitch request gets a fixed-pitch face even when the named face is missing.
        families += kMono;
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
    }
    font.setFamilies(families);
    font.setWeight(static_cast<QFont::Weight>(desc.weight <= 0 ? 400 : std::min(desc.weight, 1000)));
    font.setItalic(desc.italic);
    font.setUnderline(desc.underline);
    const int dpi = device ? device->logicalDpiY() : 96;
    if (desc.height < 0) {
        font.setPixelSize(-desc.height);
    } else if (desc.height > 0) {
        // A positive height asks for the whole cell; scale the em size to match it.
        font.setPixelSize(desc.height);
        const int cell = QFontMetrics(font, device).height();
        if (cell > 0) font.setPixelSize(std::max(1, desc.height * desc.height / cell));
    } else {
        font.setPixelSize(std::max(1, dpi * 10 / 72));
    }
    return font;
}

double DesktopFontScale() {
    constexpr double kUsualPointSize = 9;
    const QFont desktop = QApplication::font();
    const double points = desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize() * 72.0 / 96;
    return std::max(1.0, points / kUsualPointSize);
}

FontDesc ScaledForDesktop(FontDesc font) {
    font.height = static_cast<int>(std::lround(font.height * DesktopFontScale()));
    return font;
}

QFont DialogFont(const std::string& face, int pointSize) {
    QFont font;
    font.setFamilies(FamiliesFor(face));
    font.setPointSizeF((pointSize > 0 ? pointSize : 8) * DesktopFontScale());
    return font;
}

}  // namespace platform
