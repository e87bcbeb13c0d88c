// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/data_exchange.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/core/beep.h"
#include "platform/core/dialog_template.h"
#include "platform/core/exceptions.h"
#include "platform/core/message_box.h"
#include "platform/core/string_table.h"
#include "platform/qt/control_access.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {

// The class compares in capitals because BuildControls stores it that way, whatever the template's
// spelling.
bool IsRadioButton(const QWidget* control) {
    const uint32_t type = ControlStyle(control) & bs::TYPEMASK;
    return ControlClass(control) == "BUTTON" && (type == bs::RADIOBUTTON || type == bs::AUTORADIOBUTTON);
}

// Blanks, an optional sign, decimal digits, blanks; the value must fit an int.
std::optional<int> ParseInt(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a "-" but no "+". The plus is dropped only before a digit, so "+5" reads as
    // 5 while "+-5" stays as it is and is refused.
    if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end, "99999999999" is out of range and a text of blanks is empty by
    // now; none of them gives a value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Saving a text that has no Windows-1252 form would alter it: refuse it instead.
std::string SavedText(DataExchange* pDX, const QWidget* control) {
    auto text = GetWindowTextCp1252(control);
    // Fail throws, so the text is read below only when there is one.
    if (!text) {
        MessageBeep();
        pDX->Fail();
    }
    return *text;
}

// Puts the former value back instead of false, so that an exchange started inside another one does
// not open the outer one's gate early. The destructor also does this when an exception leaves the
// exchange.
class ExchangeScope {
public:
    explicit ExchangeScope(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~ExchangeScope() { m_flag = m_previous; }

private:
    bool& m_flag;
    bool m_previous;
};

}  // namespace

QWidget* DataExchange::Prepare(int id, bool edit) {
    QWidget* control = FindControl(*m_pDlgWnd, id);
    if (!control) throw std::invalid_argument("no control " + std::to_string(id) + " in the form");
    // Remembered only once the lookup has succeeded: Fail returns to this control, and the edit
    // flag decides whether its text gets selected.
    m_lastControl = control;
    m_lastControlId = id;
    m_editLastControl = edit;
    return control;
}

QWidget* DataExchange::PrepareCtrl(int id) { return Prepare(id, false); }
QWidget* DataExchange::PrepareEditCtrl(int id) { return Prepare(id, true); }

void DataExchange::Fail() {
    // While showing, the focus stays where the user has it (a view being refreshed must not take it).
    if (m_bSaveAndValidate && m_lastControl) {
        m_lastControl->setFocus(Qt::OtherFocusReason);
        if (m_editLastControl) SelectAllText(m_lastControl);
    }
    throw UserException();
}

// Only a refusal becomes false; other exceptions, such as the one for a missing id, go on to the
// caller. Members that were saved before the refusal keep their new values.
bool ExchangeWindow::UpdateData(bool bSaveAndValidate) {
    ExchangeScope scope(m_exchanging);
    DataExchange dx(m_form, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const UserException&) {
        return false;
    }
    return true;
}

// A code that does not fit the kind of control connects nothing and reports nothing. The
// connections end with the form, but the handler uses this object, which therefore has to live as
// long as the form can still signal.
void ExchangeWindow::OnNotify(int id, Notification code, std::function<void()> handler) {
    QWidget* control = FindControl(m_form, id);
    if (!control) throw std::invalid_argument("no control " + std::to_string(id) + " in the form");
    // The flag is read when the signal arrives, not when the handler is connected.
    auto gated = [this, handler = std::move(handler)] {
        if (!m_exchanging) handler();
    };
    // Programmatic changes notify like typing does, which is why the gate exists.
    auto* line = qobject_cast<QLineEdit*>(control);
    auto* text = qobject_cast<QPlainTextEdit*>(control);
    auto* combo = qobject_cast<QComboBox*>(control);
    auto* button = qobject_cast<QAbstractButton*>(control);
    auto* list = qobject_cast<QListWidget*>(control);
    if (code == Notification::Change && line) QObject::connect(line, &QLineEdit::textChanged, &m_form, gated);
    if (code == Notification::Change && text) QObject::connect(text, &QPlainTextEdit::textChanged, &m_form, gated);
    if (code == Notification::Change && combo) QObject::connect(combo, &QComboBox::editTextChanged, &m_form, gated);
    if (code == Notification::Clicked && button) QObject::connect(button, &QAbstractButton::clicked, &m_form, gated);
    // A combo box sends activated only for a choice of the user, while the list's
    // currentRowChanged also follows changes made by code.
    if (code == Notification::SelChange && combo) QObject::connect(combo, &QComboBox::activated, &m_form, gated);
    if (code == Notification::SelChange && list)
        QObject::connect(list, &QListWidget::currentRowChanged, &m_form, gated);
}

std::optional<std::string> GetWindowTextCp1252(const QWidget* control) { return FromQString(GetControlText(control)); }

void SetWindowTextIfChanged(QWidget* control, std::string_view text) {
    const QString wanted = ToQString(text);
    // The comparison uses what GetControlText would save, so a multi-line text with lone line
    // breaks still equals itself after a round trip.
    if (GetControlText(control) != wanted) SetControlText(control, wanted);
}

void DDX_Text(DataExchange* pDX, int nIDC, std::string& value) {
    QWidget* control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = SavedText(pDX, control);
    else
        SetWindowTextIfChanged(control, value);
}

void DDX_TextIfChanged(DataExchange* pDX, int nIDC, std::string& value) { DDX_Text(pDX, nIDC, value); }

// The member is assigned last, so a refused entry leaves it as it was. The message comes before
// Fail, which then puts the focus back into the field.
void DDX_Text(DataExchange* pDX, int nIDC, int& value) {
    QWidget* control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetWindowTextIfChanged(control, std::to_string(value));
        return;
    }
    const auto parsed = ParseInt(SavedText(pDX, control));
    if (!parsed) {
        ShowMessage(IDS_PARSE_INT);
        pDX->Fail();
    }
    value = *parsed;
}

// Fail returns to the control prepared last, so this call has to follow the DDX_Text of the same
// field directly. With nChars 10, ten bytes pass and eleven are refused; Windows-1252 has one byte
// per character.
void DDV_MaxChars(DataExchange* pDX, const std::string& value, int nChars) {
    if (!pDX->m_bSaveAndValidate || static_cast<int>(value.size()) <= nChars) return;
    ShowMessageText(FormatString(IDS_PARSE_STRING_SIZE, std::to_string(nChars)), MessageButtons::Ok,
                    MessageIcon::Exclamation, IDS_PARSE_STRING_SIZE);
    pDX->Fail();
}

// Walks the controls in template order from nIDC to the next one that starts a group. Other
// controls in between are passed over without being counted: with radio, label, radio, a value of
// 1 means the second radio button.
void DDX_Radio(DataExchange* pDX, int nIDC, int& value) {
    QWidget* first = pDX->PrepareCtrl(nIDC);
    const std::vector<QWidget*> controls = FormControls(*pDX->m_pDlgWnd);
    auto it = std::find(controls.begin(), controls.end(), first);
    // Stays -1 when the walk finds no checked button; on loading, -1 matches no position and
    // unchecks them all.
    if (pDX->m_bSaveAndValidate) value = -1;
    int position = 0;
    for (; it != controls.end(); ++it) {
        // The first button usually carries WS_GROUP itself, which opens this group and must not
        // end it.
        if (*it != first && (ControlStyle(*it) & ws::GROUP)) break;
        if (!IsRadioButton(*it)) continue;
        if (pDX->m_bSaveAndValidate) {
            if (GetButtonCheck(*it) == 1) value = position;
        } else {
            SetButtonCheck(*it, position == value ? 1 : 0);
        }
        ++position;
    }
}

// A value outside 0 to 2 loads as unchecked. A 2 loaded into a two-state box also shows as
// unchecked, so the next save gives 0.
void DDX_Check(DataExchange* pDX, int nIDC, int& value) {
    QWidget* control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = GetButtonCheck(control);
    else
        SetButtonCheck(control, value >= 0 && value <= 2 ? value : 0);
}

}  // namespace platform
