// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The list window that the document template makes for each window of a list.
#include <QMdiSubWindow>
#include <memory>

#include "platform/qt/doc_template.h"

class CTarvikDoc;

namespace tarvik {

// A list window with its item and list views on the document.
QMdiSubWindow* CreateListWindow(CTarvikDoc& document);
// Its active view and itself, in front of the document on the command route.
platform::ChildTargets ListWindowTargets(QMdiSubWindow& window);
// The one document template: list documents in list windows.
std::unique_ptr<platform::MultiDocTemplate> CreateListTemplate();

}  // namespace tarvik
