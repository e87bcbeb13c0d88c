// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// File > Earlier Versions on the active list: the chosen version opened in a window of its own,
// or restored into the list's window as unsaved changes.
#include "platform/qt/doc_template.h"
#include "tarvik/model/tarvik_doc.h"

class QWidget;

namespace tarvik {

void ShowEarlierVersions(CTarvikDoc& doc, platform::MultiDocTemplate& docTemplate, QWidget* parent);

}  // namespace tarvik
