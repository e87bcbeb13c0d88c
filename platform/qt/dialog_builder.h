// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Builds the widgets of a dialog template: into a QDialog, or into a plain widget that a scroll
// area holds as a form. Positions and sizes come from dialog units and the template font's base
// units; each control keeps its class, style and id (see control_access.h).
#include <QFont>
#include <QPixmap>
#include <functional>
#include <string>

#include "platform/core/dialog_template.h"
#include "platform/core/dialog_units.h"

class QDialog;
class QWidget;

namespace platform {

struct BuildOptions {
    // The picture of an SS_ICON static, by the name in its text.
    std::function<QPixmap(const std::string& name)> icon;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);
// The base units of the system font, for sizes given in dialog units outside any template.
DialogBaseUnits GetDialogBaseUnits();

// Creates the controls as children of form, in template order (which is the tab order), gives
// the form the template's font and fixed size, and returns the base units used.
DialogBaseUnits BuildControls(const DialogTemplate& tmpl, QWidget& form, const BuildOptions& options = {});

// The same for a dialog window, with its caption and frame.
DialogBaseUnits BuildDialog(const DialogTemplate& tmpl, QDialog& dialog, const BuildOptions& options = {});

}  // namespace platform
