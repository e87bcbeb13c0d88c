// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Dialog data exchange over a built form, addressed by control id: one routine serves both
// directions, controls to members (with checks) and members to controls.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace platform {

// String numbers of the exchange's own messages.
constexpr unsigned IDS_PARSE_INT = 61712;          // a whole number is wanted
constexpr unsigned IDS_PARSE_STRING_SIZE = 61716;  // "Please enter no more than %1 characters."

class DataExchange {
public:
    DataExchange(QWidget& form, bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(&form) {}

    const bool m_bSaveAndValidate;  // true: controls into members, with checks
    QWidget* const m_pDlgWnd;       // the form whose controls are exchanged

    // The control with this id, remembered as the one a failure returns to; a missing id is a
    // programming error and throws std::invalid_argument.
    QWidget* PrepareCtrl(int id);
    QWidget* PrepareEditCtrl(int id);
    QWidget* LastControl() const { return m_lastControl; }
    int LastControlId() const { return m_lastControlId; }

    // Ends the exchange as refused: when saving, the focus goes into the last control with its text
    // selected. Throws UserException; the message was shown before.
    [[noreturn]] void Fail();

private:
    QWidget* Prepare(int id, bool edit);

    QWidget* m_lastControl = nullptr;
    int m_lastControlId = -1;
    bool m_editLastControl = false;
};

enum class Notification { Change, Clicked, SelChange };

// A window whose members are exchanged with its form: a dialog, or a form view.
class ExchangeWindow {
public:
    explicit ExchangeWindow(QWidget& form) : m_form(form) {}
    virtual ~ExchangeWindow() = default;

    virtual void DoDataExchange(DataExchange* pDX) = 0;

    // Runs DoDataExchange in one direction; false when a check refused (the user has been told).
    // Notifications that the exchange raises reach no handler.
    bool UpdateData(bool bSaveAndValidate = true);
    bool IsExchanging() const { return m_exchanging; }

    // Calls handler on a control's notification (an edit's change, a button's click, a list's
    // selection), except while an exchange of this window runs.
    void OnNotify(int id, Notification code, std::function<void()> handler);

    QWidget& Form() const { return m_form; }

private:
    QWidget& m_form;
    bool m_exchanging = false;
};

// The text of a control as Windows-1252 bytes; nothing when it holds a character without one.
std::optional<std::string> GetWindowTextCp1252(const QWidget* control);
// Sets the text only when it differs, so that an unchanged field keeps its caret and selection
// and raises no change notification.
void SetWindowTextIfChanged(QWidget* control, std::string_view text);

void DDX_Text(DataExchange* pDX, int nIDC, std::string& value);
void DDX_Text(DataExchange* pDX, int nIDC, int& value);
void DDX_TextIfChanged(DataExchange* pDX, int nIDC, std::string& value);
void DDV_MaxChars(DataExchange* pDX, const std::string& value, int nChars);
// value is the position of the checked button in the group that starts at nIDC, -1 for none.
void DDX_Radio(DataExchange* pDX, int nIDC, int& value);
// 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(DataExchange* pDX, int nIDC, int& value);

}  // namespace platform
