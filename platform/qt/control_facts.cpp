// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/control_facts.h"

#include <QWidget>

#include "platform/qt/control_access.h"
#include "platform/qt/qt_text.h"

namespace platform {

std::vector<ControlFacts> FormControlFacts(const QWidget& form) {
    std::vector<ControlFacts> facts;
    for (const QWidget* control : FormControls(form)) {
        // QRect's own right and bottom lie one pixel inside, so the edges are added up: left 10
        // and width 50 give 60, not 59.
        const QRect place = control->geometry();
        // A text without a Windows-1252 form is passed on as empty.
        facts.push_back({ControlClass(control), ControlStyle(control),
                         FromQString(GetControlText(control)).value_or(std::string()), GetButtonCheck(control),
                         Rect{place.left(), place.top(), place.left() + place.width(), place.top() + place.height()}});
    }
    return facts;
}

}  // namespace platform
