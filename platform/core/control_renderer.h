// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Draws a form's dialog-style controls again on a printer: frames, texts and the marks of check
// and radio buttons, each from what the control shows, at its place in the form scaled from the
// screen font's cell to the cell of the font selected in the device context.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/device_context.h"

namespace platform {

// What a control shows, as a window system would tell it.
struct ControlFacts {
    std::string className;  // "BUTTON", "STATIC", "EDIT", ... in any case
    uint32_t style = 0;     // with WS_VISIBLE and WS_DISABLED as the control is now
    std::string text;       // Windows-1252 bytes; a multi-line edit's breaks as CR LF
    int check = 0;          // 0 unchecked, 1 checked, 2 indeterminate
    Rect rect;              // in pixels of the form, unscrolled
};

// The average character width and the height of the screen font the form is measured by.
struct FontCell {
    int aveCharWidth = 0;
    int height = 0;
};

// Removes the first "&" by moving what follows it one place left and putting a blank at the
// end, so the text keeps its length; returns the number of characters to draw.
int StripMnemonic(std::string& text);

// Draws the visible controls in order; list boxes, combo boxes, scroll bars, push buttons and
// unknown classes print nothing. An edit control's text is printed as typed, "&" included.
void RenderControls(DeviceContext& dc, const std::vector<ControlFacts>& controls, FontCell screen);

}  // namespace platform
