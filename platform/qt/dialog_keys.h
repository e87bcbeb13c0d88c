// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// In a dialog or form, a letter pressed on its own works as the mnemonic it is with Alt while the
// focus is not in a text field, as dialogs have always done.
class QWidget;

namespace platform {

void InstallDialogKeys(QWidget& form);

}  // namespace platform
