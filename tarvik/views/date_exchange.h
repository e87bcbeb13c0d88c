// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Exchange of a date with a triple of edit controls (month, day, year at consecutive ids), and
// of one number field, over a built form.
#include "tarvik/model/packed_date.h"

#include "platform/qt/data_exchange.h"

// Exchanges the triple whose month control is nIDC; the month control is the last control after.
void DDX_Date(platform::DataExchange* pDX, int nIDC, PackedDate& value);
// Checks a date that DDX_Date just exchanged: a bad part shows its message and fails the exchange
// with the focus in that part's control.
void DDV_Date(platform::DataExchange* pDX, PackedDate value);
// Names the triple whose month control is nIDC for assistive tools by its label and the part,
// as "Date: month", "Date: day", "Date: year".
void NameDateFields(const QWidget& form, int nIDC);
// One number field: empty is -1; a text that is no number shows nIDPrompt and fails.
void DDX_DateField(platform::DataExchange* pDX, int nIDC, int& value, unsigned nIDPrompt);
