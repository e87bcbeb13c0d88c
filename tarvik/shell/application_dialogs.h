// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The application's two dialog commands: About (also the start-up screen) and Preferences.
#include "tarvik/model/app_settings.h"

namespace tarvik {

// The about box; "Warranty Info" closes it and shows the warranty text until "Done".
void ShowAboutBox();

// The preferences dialog on the three settings, which change only when it ends with OK; nothing
// is written to the profile here.
void EditPreferences(TarvikAppSettings& settings);

}  // namespace tarvik
