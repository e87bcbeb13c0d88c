// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/qt_services.h"

#include "platform/qt/fonts.h"

namespace platform {

QtServices::QtServices(std::string appTitle) : m_messageBoxes(std::move(appTitle)) {
    InstallFontSubstitutions();
    SetMessageBoxService(&m_messageBoxes);
    SetBeepService(&m_beep);
}

QtServices::~QtServices() {
    SetMessageBoxService(nullptr);
    SetBeepService(nullptr);
}

}  // namespace platform
