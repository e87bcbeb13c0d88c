// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/saver_main.h"

int main(int argc, char** argv) { return oculix::ScreenSaverMain(argc, argv); }
