// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What a built control keeps of its template (class, style, id, order) and the operations that
// treat every kind of control alike: window text, check state, selection.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace platform {

constexpr int kStaticId = -1;  // controls that no code addresses

// The dynamic properties that every built control carries.
inline constexpr char kClassProperty[] = "controlClass";
inline constexpr char kStyleProperty[] = "controlStyle";
inline constexpr char kIdProperty[] = "controlId";
inline constexpr char kOrderProperty[] = "controlOrder";
inline constexpr char kTextProperty[] = "controlText";  // a static's or group box's text with its "&"

QString ControlObjectName(int id);  // "IDC_106"; "IDC_STATIC" for kStaticId

std::string ControlClass(const QWidget* control);
// The template's style, with WS_VISIBLE and WS_DISABLED as the control is now.
uint32_t ControlStyle(const QWidget* control);
int ControlId(const QWidget* control);

// The controls of a form in template order; nothing for other children.
std::vector<QWidget*> FormControls(const QWidget& form);
QWidget* FindControl(const QWidget& form, int id);

bool IsEditControl(const QWidget* control);
// The window text; a multi-line edit gives its line breaks as CR LF.
QString GetControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);
void SelectAllText(QWidget* control);
// "&x" becomes "x" and "&&" becomes "&".
QString WithoutMnemonics(const QString& text);

// 0 unchecked, 1 checked, 2 indeterminate; a control that is no button gives 0.
int GetButtonCheck(const QWidget* control);
// Also unchecks the one checked button of an exclusive group.
void SetButtonCheck(QWidget* control, int state);

}  // namespace platform
