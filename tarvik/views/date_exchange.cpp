// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/views/date_exchange.h"

#include "tarvik/model/date_entry.h"
#include "tarvik/resources/tarvik_strings.h"

#include "platform/core/message_box.h"
#include "platform/qt/control_access.h"

#include <QWidget>

#include <string>

namespace {
// A field holds at most this many characters.
constexpr size_t kFieldCharacters = 63;

std::string FieldText(const QWidget* control) {
    // A character without a byte cannot be a digit: keep a text that fails to parse.
    return platform::GetWindowTextCp1252(control).value_or("?").substr(0, kFieldCharacters);
}

[[noreturn]] void Refuse(platform::DataExchange* pDX, unsigned messageId) {
    platform::ShowMessage(messageId);
    pDX->Fail();
}
}  // namespace

void NameDateFields(const QWidget& form, int nIDC) {
    QWidget* month = platform::FindControl(form, nIDC);
    const QString label = month->accessibleName();
    const char* const parts[] = {"month", "day", "year"};
    for (int i = 0; i < 3; ++i) {
        const QString part = QString::fromLatin1(parts[i]);
        platform::FindControl(form, nIDC + i)->setAccessibleName(label.isEmpty() ? part : label + ' ' + part);
    }
}

void DDX_DateField(platform::DataExchange* pDX, int nIDC, int& value, unsigned nIDPrompt) {
    QWidget* control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        platform::SetWindowTextIfChanged(control, DateFieldText(value));
        return;
    }
    const std::string text = FieldText(control);
    if (text.empty())
        value = -1;
    else if (!ScanDateNumber(text, value))
        Refuse(pDX, nIDPrompt);
}

void DDX_Date(platform::DataExchange* pDX, int nIDC, PackedDate& value) {
    QWidget* fields[3];
    for (int part = 0; part < 3; ++part) fields[part] = pDX->PrepareEditCtrl(nIDC + part);
    if (pDX->m_bSaveAndValidate) {
        // Each field is parsed in turn; the first that is no number, or a number its part cannot
        // hold as set, is refused with the focus in it.
        const DateEntryResult read = ReadDateEntry(FieldText(fields[0]), FieldText(fields[1]), FieldText(fields[2]));
        if (!read.stored) {
            pDX->PrepareEditCtrl(nIDC + read.field);
            Refuse(pDX, read.messageId);
        }
        value = read.date;
    } else {
        int month = DateMonth(value), day = DateDay(value), year = DateYear(value);
        DDX_DateField(pDX, nIDC, month, IDS_ENTER_MONTH);
        DDX_DateField(pDX, nIDC + 1, day, IDS_ENTER_DAY);
        DDX_DateField(pDX, nIDC + 2, year, IDS_ENTER_YEAR);
    }
    pDX->PrepareEditCtrl(nIDC);
}

void DDV_Date(platform::DataExchange* pDX, PackedDate value) {
    const DateEntryResult check = CheckDateEntry(value);
    if (check.Accepted()) return;
    platform::ShowMessage(check.messageId);
    pDX->PrepareEditCtrl(pDX->LastControlId() + check.field);
    pDX->Fail();
}
